// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace i18n {

const std::vector<Language>& languages()
{
    static const std::vector<Language> all{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
    };
    return all;
}

bool isKnown(const QString& code)
{
    for (const Language& language : languages())
        if (language.code == code)
            return true;
    return false;
}

QString resolve(const QString& setting, const QStringList& systemLanguages)
{
    if (isKnown(setting))
        return setting;
    // Taken in the player's order: a later language never wins over English
    // the player ranks higher. "pt-BR" is ours; "pt" and "pt-PT" are not.
    for (const QString& tag : systemLanguages) {
        const QString code = QString(tag).replace(u'-', u'_');
        if (isKnown(code))
            return code;
        const QString base = code.section(u'_', 0, 0);
        if (base != u"pt" && isKnown(base))
            return base;
    }
    return QStringLiteral("en");
}

namespace {

QString& spoken()
{
    static QString code = QStringLiteral("en");
    return code;
}

} // namespace

QString inUse()
{
    return spoken();
}

QString use(const QString& setting)
{
    const QString code = resolve(setting, QLocale::system().uiLanguages());
    spoken() = code;
    // Both live as long as the program: the application keeps only pointers.
    static QTranslator game, qt;
    QCoreApplication::removeTranslator(&game);
    QCoreApplication::removeTranslator(&qt);
    if (code == u"en")
        return code;
    if (game.load(QStringLiteral(":/i18n/vurod-bopple_%1.qm").arg(code)))
        QCoreApplication::installTranslator(&game);
    if (qt.load(QStringLiteral("qtbase_%1").arg(code),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    return code;
}

} // namespace i18n
