// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

// Physical keys by their XKB names ("AC08" is where QWERTY has K), the native
// scan codes the window system gives for them, and their labels in the
// keyboard layout in use. The keymap is read on first use only: from the X
// server on X11, elsewhere XKB's defaults.
namespace input::keynames {

// The key of a native scan code, by name; empty when the keymap has none.
QString nameOf(quint32 scanCode);

// The native scan code of a named key; 0 when the keymap has no such key
// (aliases count as no such key: a binding keeps the name the keymap uses).
quint32 scanCodeOf(const QString& name);

// The key's symbol in the current layout, unshifted (an XKB keysym, 0 for none).
quint32 symbolOf(const QString& name);

// The key that types this symbol unshifted in the current layout; empty when none does.
QString keyWithSymbol(quint32 symbol);

// What the key shows in the current layout, named as Qt names keys ("K",
// "Left", "Right Shift", "Keypad 4"); the key's name when it has no symbol.
QString label(const QString& name);

// What a key that types this symbol shows, named as `label` names keys ("P", "Pause", "F11"):
// for the game's own keys, which go by what they type rather than by place.
QString symbolLabel(quint32 symbol);

// Reads the window system's keymap again, for a layout changed since.
void reload();

// Tests: this XKB layout ("us", "fr") from XKB's rules, whatever the window system says.
void useLayout(const QString& layout);

} // namespace input::keynames
