// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

// The languages the game speaks, and putting one into effect.
namespace i18n {

struct Language {
    QString code; // as the settings file holds it: "de", "pt_BR"
    QString name; // in the language itself, as a player looks for it
};

// English first, then the translations, in the order Options lists them.
const std::vector<Language>& languages();

bool isKnown(const QString& code);

// The language for a setting: the code itself, or for an empty setting the
// first of the system's preferred languages the game speaks (English when
// English comes first or none is spoken).
QString resolve(const QString& setting, const QStringList& systemLanguages);

// Installs the game's translation and Qt's own (message box buttons) for a
// setting, in place of any installed before. Windows take their captions when
// they are made, so the game calls this once, before the first window.
// Returns the language in effect.
QString use(const QString& setting);

// The language the game speaks: the one use() last put into effect, English before.
QString inUse();

} // namespace i18n
