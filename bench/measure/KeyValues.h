// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace bench {

// What a measured program tells the probe: one "key value" pair a line on stdout.
void printValue(const char* key, double value);

QHash<QString, double> parseValues(const QByteArray& output);

} // namespace bench
