// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class PingBopple;

namespace audio {

// M on the playfield mutes and unmutes. It listens beside the playfield's own
// key handling, which never learns of it; a held key's repeats and chords
// such as Ctrl+M do nothing.
class MuteKey : public QObject {
public:
    // Once per playfield: it lives as long as the playfield.
    static void installOn(PingBopple& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MuteKey(PingBopple& field);
};

} // namespace audio
