// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

// The name offered for a file saved at `when`, the same for replays and videos:
// "Vurod Bopple 2026-12-14 15-04" and the extension (".vbreplay").
inline QString datedFileName(const QDateTime& when, const QString& extension)
{
    return QStringLiteral("Vurod Bopple %1%2")
        .arg(when.toString(QStringLiteral("yyyy-MM-dd HH-mm")), extension);
}
