// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MicroResults.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>

namespace bench {

namespace {

// Any other unit, "ms" included, passes through unchanged.
double toMs(double value, const QString& unit)
{
    if (unit == QLatin1String("ns"))
        return value / 1e6;
    if (unit == QLatin1String("us"))
        return value / 1e3;
    if (unit == QLatin1String("s"))
        return value * 1e3;
    return value;
}

} // namespace

std::optional<double> benchmarkFigure(const QString& jsonFile, const QString& benchmark,
                                      const QString& field)
{
    QFile file(jsonFile);
    // A file that cannot be opened gives no figure; JSON that does not parse gives an empty run
    // list and so no figure either.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<double> single;
    const QJsonArray runs = QJsonDocument::fromJson(file.readAll())["benchmarks"].toArray();
    for (const QJsonValue& entry : runs) {
        const QJsonObject run = entry.toObject();
        // Runs of other names, runs without the field, and runs that reported an error are all
        // passed over.
        if (run["run_name"].toString() != benchmark || !run.contains(field) ||
            run.contains("error_occurred"))
            continue;
        double value = run[field].toDouble();
        // Only time fields are converted, so a cpu_time of 290000 "ns" becomes 0.29, while
        // counters such as per_tick keep their value.
        if (field.endsWith(QLatin1String("_time")))
            value = toMs(value, run["time_unit"].toString());
        // A median aggregate wins at once. Otherwise the last plain iteration run is kept, and
        // other aggregates such as mean are ignored.
        if (run["aggregate_name"].toString() == QLatin1String("median"))
            return value;
        if (run["run_type"].toString() == QLatin1String("iteration"))
            single = value;
    }
    return single;
}

std::optional<double> worstFigure(const QString& jsonFile, const QString& benchmark,
                                  const QString& field)
{
    QFile file(jsonFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList names;
    const QJsonArray runs = QJsonDocument::fromJson(file.readAll())["benchmarks"].toArray();
    for (const QJsonValue& entry : runs) {
        const QString name = entry.toObject()["run_name"].toString();
        // Only names with an argument count, such as "BM_ReplaySeek/3", each listed once; the bare
        // name itself is not included.
        if (name.startsWith(benchmark + u'/') && !names.contains(name))
            names << name;
    }
    std::optional<double> worst;
    for (const QString& name : names)
        if (const auto figure = benchmarkFigure(jsonFile, name, field))
            worst = std::max(worst.value_or(*figure), *figure);
    return worst;
}

} // namespace bench
