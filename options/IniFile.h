// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QSettings>
#include <QString>

// The settings file's text, read and written by this program's own small
// parser rather than by QSettings' INI reader: that one decodes "@Variant(...)"
// values as serialised Qt objects, and a file of a few dozen bytes can so ask
// for gigabytes of memory. Here every value is plain text.
//
// Lines are "[section]", "key=value" (spaces round either part are dropped)
// and comments starting with ';' or '#'. A key's full name is "section/key",
// or "key" before any section or under [General]. Any other line, and any key
// with an empty part or a character that does not print, is a bad line.
namespace options::ini {

struct Contents {
    QMap<QString, QString> values; // by full key
    int badLines = 0;
};

// A longer file is no settings file: it is read no further.
inline constexpr qint64 maxSize = 64 * 1024;

Contents parse(QByteArrayView text);

// The text of the values: read back by parse() as exactly these values.
QByteArray write(const QMap<QString, QString>& values);

// The QSettings format that reads and writes files this way.
QSettings::Format format();

} // namespace options::ini
