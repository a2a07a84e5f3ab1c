// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

namespace bench {

// A figure from Google Benchmark's JSON output: the median of the repetitions
// when there are some, else the single run. Times come in milliseconds,
// rate counters as they were written.
std::optional<double> benchmarkFigure(const QString& jsonFile, const QString& benchmark,
                                      const QString& field);

// The largest of that figure over a benchmark's arguments ("name/argument").
std::optional<double> worstFigure(const QString& jsonFile, const QString& benchmark,
                                  const QString& field);

} // namespace bench
