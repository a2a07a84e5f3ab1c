// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IniFile.h"

#include <QIODevice>
#include <algorithm>

namespace options::ini {

namespace {

// Each part of a full key is there, prints, has no spaces at its ends, no '='
// and no first character that would make its line something else; the first
// part is no "General". Only such keys are written back as they were.
bool validKey(const QString& key)
{
    const QStringList parts = key.split(u'/');
    if (parts.first().compare(u"General", Qt::CaseInsensitive) == 0)
        return false;
    return std::all_of(parts.begin(), parts.end(), [](const QString& part) {
        return !part.isEmpty() && part == part.trimmed() && !part.startsWith(u';') &&
               !part.startsWith(u'#') && !part.startsWith(u'[') && !part.contains(u'=') &&
               std::all_of(part.begin(), part.end(), [](QChar c) { return c.isPrint(); });
    });
}

bool readSettings(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray text = device.read(maxSize + 1);
    if (text.size() > maxSize)
        return true; // no settings to keep: a save replaces the file
    const Contents contents = parse(text);
    for (auto it = contents.values.begin(); it != contents.values.end(); ++it)
        map.insert(it.key(), it.value());
    return true; // bad lines are dropped, the rest is kept
}

bool writeSettings(QIODevice& device, const QSettings::SettingsMap& map)
{
    QMap<QString, QString> values;
    for (auto it = map.begin(); it != map.end(); ++it)
        values.insert(it.key(), it.value().toString());
    const QByteArray text = write(values);
    return device.write(text) == text.size();
}

} // namespace

Contents parse(QByteArrayView text)
{
    Contents contents;
    QString all = QString::fromUtf8(text);
    if (all.startsWith(QChar(0xfeff))) // a byte order mark
        all.remove(0, 1);
    QString section;
    for (QString line : all.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (section.compare(u"General", Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        const QString name = line.left(std::max<qsizetype>(equals, 0)).trimmed();
        const QString key = section.isEmpty() ? name : section + u'/' + name;
        if (equals <= 0 || name.isEmpty() || !validKey(key)) {
            ++contents.badLines;
            continue;
        }
        contents.values.insert(key, line.mid(equals + 1).trimmed());
    }
    return contents;
}

QByteArray write(const QMap<QString, QString>& values)
{
    QByteArray text;
    // Keys of no section first: after a section's header they would be in it.
    for (auto it = values.begin(); it != values.end(); ++it)
        if (!it.key().contains(u'/'))
            text += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
    QString section;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const qsizetype slash = it.key().indexOf(u'/');
        if (slash < 0)
            continue;
        if (it.key().left(slash) != section) {
            section = it.key().left(slash);
            if (!text.isEmpty())
                text += '\n';
            text += '[' + section.toUtf8() + "]\n";
        }
        text += it.key().mid(slash + 1).toUtf8() + '=' + it.value().toUtf8() + '\n';
    }
    return text;
}

QSettings::Format format()
{
    static const QSettings::Format registered = QSettings::registerFormat(
        QStringLiteral("ini"), readSettings, writeSettings, Qt::CaseSensitive);
    return registered;
}

} // namespace options::ini
