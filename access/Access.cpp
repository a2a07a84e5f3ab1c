// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Access.h"

#include "Announcer.h"

#include <memory>

namespace a11y {

namespace {

// One announcer per program, held in a function-local static; start makes it only when none
// exists, so repeated calls never register a second listener.
std::unique_ptr<Announcer>& instance()
{
    static std::unique_ptr<Announcer> made;
    return made;
}

} // namespace

void start()
{
    if (!instance())
        instance() = std::make_unique<Announcer>();
}

void shutDown()
{
    instance().reset();
}

} // namespace a11y
