// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Router.h"

#include <QObject>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace net {

// Keeps the router's port mapping while a game is hosted: asks for it, renews its lease, and
// removes it again. The router's calls block, so they run one after another on a thread of
// the mapper's own; the answers come back to this object's thread.
class PortMapper : public QObject {
public:
    explicit PortMapper(std::unique_ptr<Router> router);
    // Removes the mapping and waits for the router: see finish().
    ~PortMapper() override;

    // Asks for this UDP port to be opened; the answer goes to onAnswer, unless the mapping is
    // closed before it comes.
    void open(std::uint16_t port);
    // Removes the mapping: now, or as soon as a request still with the router has its answer.
    void close();
    // The program ends: the mapping is removed, waiting at most this long for the router
    // (-1: as long as it takes). Nothing is answered after it. True when the router was done.
    bool finish(int waitMs);

    std::function<void(const MapAnswer&)> onAnswer;

    // How often a mapping of this lease is renewed, in ms; none for a lease of 0 (until removed).
    static std::optional<int> renewalMs(std::uint32_t leaseSeconds);

private:
    std::unique_ptr<Router> router_;   // on the thread only
    std::optional<PortMapping> held_;  // on the thread only
    std::atomic<unsigned> request_{0}; // the last open or close: opens before it are void
    std::mutex answering_;             // held while an answer is posted
    bool answers_ = true;              // false once finished
    QTimer renew_;
    QThread thread_;
    QObject worker_; // lives on the thread: the jobs run in its event loop

    void post(std::function<void()> job);
    void answer(unsigned request, const MapAnswer& answer); // from the thread
    void drop();                                            // on the thread
};

} // namespace net
