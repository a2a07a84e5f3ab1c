// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameEvents.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace bench {

// When each game event was told, on the monotonic clock. Listening costs one
// clock read and one store into memory reserved up front; the file is written
// once the game is over.
class EventLog : public GameListener {
public:
    struct Entry {
        GameEventKind kind;
        std::int64_t ns;
    };

    EventLog();
    ~EventLog() override;
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void gameEvent(const GameEvent& event) override;
    const std::vector<Entry>& entries() const { return entries_; }

    // One "KIND NS" line per event.
    bool save(const QString& path) const;
    static std::vector<Entry> load(const QString& path);

private:
    std::vector<Entry> entries_;
};

} // namespace bench
