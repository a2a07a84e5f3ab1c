// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EventLog.h"
#include "screens/GameListeners.h"

#include "measure/ProcessStats.h"

#include <QFile>
#include <QList>

namespace bench {

EventLog::EventLog()
{
    // Reserved here so that gameEvent never allocates while the game runs.
    entries_.reserve(100000); // a minute of thirteen balls hitting walls every tick, and more
    // The destructor takes this pointer off the listener list again, which is why copies are
    // deleted.
    GameEvents::addListener(this);
}

EventLog::~EventLog()
{
    GameEvents::removeListener(this);
}

void EventLog::gameEvent(const GameEvent& event)
{
    // Once the reserve is full, later events are dropped rather than growing the vector.
    if (entries_.size() < entries_.capacity())
        entries_.push_back({event.kind, monotonicNs()});
}

bool EventLog::save(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray text;
    for (const Entry& e : entries_)
        text += QByteArray::number(int(e.kind)) + ' ' + QByteArray::number(qint64(e.ns)) + '\n';
    // The whole text goes out in one write; true only if every byte was written.
    return file.write(text) == text.size();
}

std::vector<EventLog::Entry> EventLog::load(const QString& path)
{
    std::vector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    // Lines without exactly two space-separated words are skipped, including the empty one after
    // the last newline. A word that is not a number reads as 0, and a missing file gives an empty
    // list.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            entries.push_back({GameEventKind(parts[0].toInt()), parts[1].toLongLong()});
    }
    return entries;
}

} // namespace bench
