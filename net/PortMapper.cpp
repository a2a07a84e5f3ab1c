// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PortMapper.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <cstdio>
#include <limits>

namespace net {

PortMapper::PortMapper(std::unique_ptr<Router> router)
    : router_(std::move(router))
{
    renew_.setSingleShot(false);
    connect(&renew_, &QTimer::timeout, this, [this] {
        post([this] {
            if (held_ && !router_->renew(*held_))
                std::fprintf(stderr, "vurod-bopple: the router did not renew UDP port %u\n",
                             unsigned(held_->externalPort));
        });
    });
    worker_.moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("port mapping"));
    thread_.start();
}

PortMapper::~PortMapper()
{
    finish(-1);
}

void PortMapper::open(std::uint16_t port)
{
    const unsigned request = ++request_;
    post([this, request, port] {
        if (request != request_)
            return; // closed before it started: the router need not be asked at all
        drop();
        const MapAnswer mapped = router_->map(port);
        if (mapped.outcome == MapAnswer::Outcome::Mapped)
            held_ = mapped.mapping;
        answer(request, mapped);
    });
}

void PortMapper::close()
{
    ++request_;
    renew_.stop();
    // After any request already with the router: its mapping goes too.
    post([this] { drop(); });
}

bool PortMapper::finish(int waitMs)
{
    if (thread_.isRunning()) {
        close();
        post([this] { thread_.quit(); });
    }
    const bool done =
        thread_.wait(waitMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(waitMs));
    const std::lock_guard lock(answering_);
    answers_ = false;
    return done;
}

void PortMapper::post(std::function<void()> job)
{
    QMetaObject::invokeMethod(&worker_, std::move(job), Qt::QueuedConnection);
}

void PortMapper::answer(unsigned request, const MapAnswer& mapped)
{
    const std::lock_guard lock(answering_);
    if (!answers_)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, request, mapped] {
            if (request != request_)
                return; // closed meanwhile: the mapping is being removed
            if (mapped.outcome == MapAnswer::Outcome::Mapped)
                if (const auto every = renewalMs(mapped.mapping.leaseSeconds))
                    renew_.start(*every);
            if (onAnswer)
                onAnswer(mapped);
        },
        Qt::QueuedConnection);
}

std::optional<int> PortMapper::renewalMs(std::uint32_t leaseSeconds)
{
    if (leaseSeconds == 0)
        return std::nullopt;
    // A timer counts its milliseconds in an int: a lease longer than twice that (about 50 days)
    // is renewed sooner than it needs, which costs the router nothing.
    const std::int64_t half = std::int64_t(leaseSeconds) * 1000 / 2;
    return int(std::min<std::int64_t>(half, std::numeric_limits<int>::max()));
}

void PortMapper::drop()
{
    if (!held_)
        return;
    router_->unmap(*held_);
    held_.reset();
}

} // namespace net
