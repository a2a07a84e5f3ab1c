// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameStart.h"

namespace GameStart {

namespace {
// A function-local static: it holds no divert until setDivert is first called.
std::function<bool(const GameSetup&)>& divertTo()
{
    static std::function<bool(const GameSetup&)> divert;
    return divert;
}
} // namespace

void setDivert(std::function<bool(const GameSetup&)> divert)
{
    divertTo() = std::move(divert);
}

bool diverted(const GameSetup& setup)
{
    const auto& divert = divertTo();
    // With no divert set this is false, so the game starts on this machine.
    return divert && divert(setup);
}

} // namespace GameStart
