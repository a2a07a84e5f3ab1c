// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameView.h"

namespace net {

// A network game on the playfield: the field alone on screen, this machine's
// keys and pads its players.
class FieldView : public GameView {
public:
    Match& match() override;
    void setRequests(std::function<void(const Match::Input& input)> requests) override;
    void open() override;
    void present(const Match::Events& events) override;
};

} // namespace net
