// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyValues.h"

#include <QList>
#include <cstdio>

namespace bench {

// %.17g prints enough digits for the double to parse back unchanged, and the flush sends each line
// at once even when stdout is a pipe, where stdio would otherwise hold it in a buffer.
void printValue(const char* key, double value)
{
    std::printf("%s %.17g\n", key, value);
    std::fflush(stdout);
}

QHash<QString, double> parseValues(const QByteArray& output)
{
    QHash<QString, double> values;
    for (const QByteArray& line : output.split('\n')) {
        // simplified() trims and collapses whitespace, so "key   1.5 " splits into two words; a
        // line with any other word count, or a second word that is not a number, is skipped, and a
        // repeated key keeps its last value.
        const QList<QByteArray> parts = line.simplified().split(' ');
        bool ok = false;
        const double value = parts.size() == 2 ? parts[1].toDouble(&ok) : 0.0;
        if (ok)
            values.insert(QString::fromLatin1(parts[0]), value);
    }
    return values;
}

} // namespace bench
