// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace bench {

// The figures of one probe run beside the floor's, each with its goal.
class ResultTable {
public:
    using Value = std::optional<double>; // empty: not measured

    // game <= limit
    void atMost(const QString& figure, const QString& unit, Value game, double limit,
                Value floor = {});
    // game <= ratio x floor
    void ratioAtMost(const QString& figure, const QString& unit, Value game, Value floor,
                     double ratio);
    // |game - target| <= tolerance
    void within(const QString& figure, const QString& unit, Value game, double target,
                double tolerance, Value floor = {});
    // Shown for reference, no goal.
    void info(const QString& figure, const QString& unit, Value game, Value floor = {});

    // Prints the table; true when every goal is met.
    bool print() const;

private:
    struct Row {
        QString figure, unit;
        Value game, floor;
        QString goal;
        std::optional<bool> met; // empty: no goal
    };
    void add(Row row) { rows_.push_back(std::move(row)); }

    std::vector<Row> rows_;
};

} // namespace bench
