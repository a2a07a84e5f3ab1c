// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MuteKey.h"

#include "Audio.h"

#include "screens/PingBopple.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace audio {

namespace {
constexpr auto name = "audio::MuteKey";
}

MuteKey::MuteKey(PingBopple& field)
    : QObject(&field)
{
    setObjectName(QLatin1String(name));
    field.installEventFilter(this);
}

void MuteKey::installOn(PingBopple& field)
{
    if (!field.findChild<MuteKey*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        new MuteKey(field);
}

bool MuteKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto chord =
            Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (key->key() == Qt::Key_M && !key->isAutoRepeat() && !(key->modifiers() & chord)) {
            setMuted(!isMuted());
            // Nothing else on the screen tells the players which way it went, or that there
            // is nothing to hear either way.
            static_cast<PingBopple*>(watched)->Note.show(
                hasNoOutput() ? QCoreApplication::translate("MuteKey", "No sound output")
                : isMuted()   ? QCoreApplication::translate("MuteKey", "Sound off")
                              : QCoreApplication::translate("MuteKey", "Sound on"));
        }
    }
    // The playfield sees the key as before.
    return false;
}

} // namespace audio
