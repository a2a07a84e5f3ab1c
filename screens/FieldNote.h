// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Label.h"
#include "platform/Notice.h"
#include "platform/Timer.h"

#include <QColor>
#include <QString>

namespace platform {
class Form;
}

// A word to the players on the field for a moment (sound turned off or on): in a box of its own
// below the middle, clear of the paddles, the walls and "Paused", and told to a screen reader as
// it shows. Its timer is not one of the game's: pausing leaves it running, and the game's timers
// fire as they would without it.
class FieldNote {
public:
    static constexpr int showMs = 1500;

    FieldNote();

    // Puts the note's box and its notice on the field, above what is there so far.
    void addTo(platform::Form& field);
    void setColours(QColor text, QColor back);

    // Shows the text for showMs from now, in place of any note still showing.
    void show(const QString& text);

    const platform::Label& label() const { return label_; }
    const platform::Notice& notice() const { return notice_; }

private:
    platform::Label label_;
    platform::Notice notice_;
    platform::Timer timer_;
};
