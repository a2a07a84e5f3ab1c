// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultTable.h"

#include <cmath>
#include <cstdio>

namespace bench {

namespace {

// A negative width in QString::arg pads on the right, so figure names are left-aligned in 50
// columns.
constexpr int figureWidth = 50;

QString number(double value)
{
    const double size = std::fabs(value);
    // Fewer decimals for larger magnitudes: 123.4 gives "123", 12.34 gives "12.3", 1.234 gives
    // "1.23", 0.1234 gives "0.123"; negatives use their absolute value.
    const int decimals = size >= 100 ? 0 : size >= 10 ? 1 : size >= 1 ? 2 : 3;
    return QString::number(value, 'f', decimals);
}

QString shown(ResultTable::Value value)
{
    return value ? number(*value) : QStringLiteral("-");
}

} // namespace

void ResultTable::atMost(const QString& figure, const QString& unit, Value game, double limit,
                         Value floor)
{
    // An unmeasured game value counts as missed, not as met.
    add({figure, unit, game, floor, QStringLiteral("<= %1").arg(number(limit)),
         game && *game <= limit});
}

void ResultTable::ratioAtMost(const QString& figure, const QString& unit, Value game, Value floor,
                              double ratio)
{
    // Needs both values and a positive floor: a game of 3.0 against a floor of 2.0 with ratio 1.5
    // gives 3.0 <= 3.0, met.
    add({figure, unit, game, floor, QStringLiteral("<= %1 x floor").arg(number(ratio)),
         game && floor && *floor > 0 && *game <= ratio * *floor});
}

void ResultTable::within(const QString& figure, const QString& unit, Value game, double target,
                         double tolerance, Value floor)
{
    // The tolerance is inclusive: with target 60 and tolerance 0.5, a game value of 60.5 is met.
    add({figure, unit, game, floor,
         QStringLiteral("%1 +/- %2").arg(number(target), number(tolerance)),
         game && std::fabs(*game - target) <= tolerance});
}

void ResultTable::info(const QString& figure, const QString& unit, Value game, Value floor)
{
    // An empty met shows a blank result and never lowers print's return value.
    add({figure, unit, game, floor, QString(), std::nullopt});
}

bool ResultTable::print() const
{
    QStringList lines;
    const auto line = [&](const QString& figure, const QString& game, const QString& floor,
                          const QString& ratio, const QString& goal, const QString& result) {
        lines << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6")
                     .arg(figure, -figureWidth)
                     .arg(game, 9)
                     .arg(floor, 9)
                     .arg(ratio, 6)
                     .arg(goal, -16)
                     .arg(result);
    };
    line(QStringLiteral("figure"), QStringLiteral("game"), QStringLiteral("floor"),
         QStringLiteral("ratio"), QStringLiteral("goal"), QStringLiteral("result"));
    lines << QString(figureWidth, '-') + "-|-" + QString(9, '-') + "-|-" + QString(9, '-') + "-|-" +
                 QString(6, '-') + "-|-" + QString(16, '-') + "-|-------";
    bool allMet = true;
    for (const Row& row : rows_) {
        // The ratio column needs both values and a positive floor, which also keeps it from
        // dividing by zero.
        const bool ratio = row.game && row.floor && *row.floor > 0;
        line(QStringLiteral("%1 (%2)").arg(row.figure, row.unit), shown(row.game), shown(row.floor),
             ratio ? QString::number(*row.game / *row.floor, 'f', 2) : "-",
             row.goal.isEmpty() ? QStringLiteral("-") : row.goal,
             !row.met   ? QString()
             : *row.met ? QStringLiteral("ok")
                        : QStringLiteral("MISSED"));
        // Rows without a goal count as met.
        allMet = allMet && row.met.value_or(true);
    }
    std::printf("%s\n", qPrintable(lines.join('\n')));
    std::fflush(stdout);
    return allMet;
}

} // namespace bench
