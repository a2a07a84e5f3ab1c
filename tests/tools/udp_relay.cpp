// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A UDP relay for trying network play on one machine over a poor link: the guest sends to
// the relay instead of the host, and every datagram, either way, may be dropped, delayed,
// jittered, held back so that later ones overtake it, or delivered twice. The choices come from a
// seeded generator, so a run can be repeated datagram for datagram.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr char usage[] = "usage: udp_relay --listen PORT --to HOST:PORT [--delay MS] [--jitter MS] "
                         "[--drop P] [--reorder P] [--duplicate P] [--seed N] "
                         "[--report FILE] [--trace FILE]\n";

constexpr int maxDelayMs = 60000;
// Enough for the host, the guest and a few further connection attempts; any more addresses
// are ignored rather than each given a socket.
constexpr std::size_t maxGuests = 8;

struct Options {
    std::uint16_t listenPort = 0;
    std::string host;
    std::uint16_t hostPort = 0;
    int delayMs = 0;
    int jitterMs = 0;
    double drop = 0;
    double reorder = 0;
    double duplicate = 0;
    std::uint64_t seed = 1;
    std::string reportPath;
    std::string tracePath;
};

template <typename T> bool parseNumber(std::string_view text, T& value)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

bool parsePort(std::string_view text, std::uint16_t& port)
{
    unsigned value = 0;
    if (!parseNumber(text, value) || value == 0 || value > 65535)
        return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

bool parseMs(std::string_view text, int& ms)
{
    return parseNumber(text, ms) && ms >= 0 && ms <= maxDelayMs;
}

bool parseProbability(std::string_view text, double& p)
{
    return parseNumber(text, p) && p >= 0 && p <= 1; // also refuses nan
}

std::optional<Options> parseArguments(int argc, char** argv)
{
    Options options;
    bool haveListen = false;
    bool haveTo = false;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view name = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string_view value = argv[i + 1];
        bool good = false;
        if (name == "--listen") {
            good = haveListen = parsePort(value, options.listenPort);
        } else if (name == "--to") {
            const auto colon = value.rfind(':');
            good = haveTo = colon != std::string_view::npos && colon > 0 &&
                            parsePort(value.substr(colon + 1), options.hostPort);
            options.host = value.substr(0, colon);
        } else if (name == "--delay") {
            good = parseMs(value, options.delayMs);
        } else if (name == "--jitter") {
            good = parseMs(value, options.jitterMs);
        } else if (name == "--drop") {
            good = parseProbability(value, options.drop);
        } else if (name == "--reorder") {
            good = parseProbability(value, options.reorder);
        } else if (name == "--duplicate") {
            good = parseProbability(value, options.duplicate);
        } else if (name == "--seed") {
            good = parseNumber(value, options.seed);
        } else if (name == "--report") {
            options.reportPath = value;
            good = !value.empty();
        } else if (name == "--trace") {
            options.tracePath = value;
            good = !value.empty();
        }
        if (!good)
            return std::nullopt;
    }
    if (!haveListen || !haveTo)
        return std::nullopt;
    return options;
}

std::optional<sockaddr_in> resolve(const std::string& host, std::uint16_t port)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found)
        return std::nullopt;
    sockaddr_in address{};
    std::memcpy(&address, found->ai_addr, sizeof address);
    freeaddrinfo(found);
    address.sin_port = htons(port);
    return address;
}

bool sameAddress(const sockaddr_in& a, const sockaddr_in& b)
{
    return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

int openSocket()
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd >= 0) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    return fd;
}

// SIGTERM and SIGINT wake poll() through a pipe, so a signal that lands just before poll()
// starts waiting is not lost.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const int saved = errno;
    const ssize_t written = write(signalPipe[1], "x", 1);
    (void)written;
    errno = saved;
}

bool catchSignals()
{
    if (pipe(signalPipe) != 0)
        return false;
    for (const int fd : signalPipe)
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0;
}

enum Direction { ToHost, ToGuest };

struct Counts {
    std::uint64_t received = 0;
    std::uint64_t dropped = 0;
    std::uint64_t reordered = 0;
    std::uint64_t duplicated = 0;
    std::uint64_t delivered = 0;
    std::uint64_t failed = 0;
    double delaySumMs = 0;
    double delayMaxMs = 0;
};

// One direction of one guest's traffic. Its own generator, so the choices for its n-th
// datagram do not depend on how the other direction's traffic happened to interleave.
struct Lane {
    std::mt19937_64 random;
    Clock::time_point lastDue; // in-order datagrams never leave before this
};

struct Guest {
    sockaddr_in address;
    int upstream; // the socket this guest's datagrams reach the host from
    Lane lanes[2];
};

struct Held {
    Clock::time_point due;
    std::uint64_t arrival; // keeps datagrams due at the same moment in arrival order
    Clock::time_point received;
    std::size_t guest;
    Direction direction;
    std::vector<char> bytes;
};

bool later(const Held& a, const Held& b)
{
    return a.due != b.due ? a.due > b.due : a.arrival > b.arrival;
}

// 53 random bits as a double in [0, 1), the same on every standard library.
double unit(std::mt19937_64& random)
{
    return static_cast<double>(random() >> 11) * 0x1.0p-53;
}

class Relay {
public:
    Relay(const Options& options, int listener, const sockaddr_in& host)
        : options_(options)
        , listener_(listener)
        , host_(host)
    {
    }

    void run()
    {
        std::vector<pollfd> watched;
        for (;;) {
            watched.assign({{signalPipe[0], POLLIN, 0}, {listener_, POLLIN, 0}});
            for (const Guest& guest : guests_)
                watched.push_back({guest.upstream, POLLIN, 0});
            if (poll(watched.data(), watched.size(), timeoutMs()) < 0 && errno != EINTR) {
                std::perror("udp_relay: poll");
                return;
            }
            if (watched[0].revents)
                return;
            if (watched[1].revents)
                readGuests();
            for (std::size_t i = 2; i < watched.size(); ++i) {
                if (watched[i].revents)
                    readHost(i - 2);
            }
            deliverDue();
        }
    }

    // Each datagram's fate, one line each, to this file from now on.
    void traceTo(std::FILE* file) { traceFile_ = file; }

    bool writeReport(std::FILE* out) const
    {
        const char* names[2] = {"to_host", "to_guest"};
        std::uint64_t pending[2] = {0, 0};
        for (const Held& held : held_)
            ++pending[held.direction];
        const auto line = [out](const char* direction, const char* key, auto value) {
            if constexpr (std::is_floating_point_v<decltype(value)>)
                std::fprintf(out, "%s.%s=%.3f\n", direction, key, value);
            else
                std::fprintf(out, "%s.%s=%llu\n", direction, key,
                             static_cast<unsigned long long>(value));
        };
        for (int d = 0; d < 2; ++d) {
            const Counts& c = counts_[d];
            line(names[d], "received", c.received);
            line(names[d], "dropped", c.dropped);
            line(names[d], "reordered", c.reordered);
            line(names[d], "duplicated", c.duplicated);
            line(names[d], "delivered", c.delivered);
            line(names[d], "failed", c.failed);
            line(names[d], "pending", pending[d]);
            line(names[d], "delay_mean_ms",
                 c.delivered ? c.delaySumMs / static_cast<double>(c.delivered) : 0.0);
            line(names[d], "delay_max_ms", c.delayMaxMs);
        }
        std::fprintf(out, "guests=%zu\nignored=%llu\n", guests_.size(),
                     static_cast<unsigned long long>(ignored_));
        return std::fflush(out) == 0 && !std::ferror(out);
    }

private:
    // Until the next delivery, rounded up so a wake-up never comes before it; none when idle.
    int timeoutMs() const
    {
        if (held_.empty())
            return -1;
        const auto wait = held_.front().due - Clock::now();
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
        return static_cast<int>(std::clamp<long long>(ms, 0, maxDelayMs * 4));
    }

    void readGuests()
    {
        for (;;) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t size = recvfrom(listener_, buffer_.data(), buffer_.size(), 0,
                                          reinterpret_cast<sockaddr*>(&from), &length);
            if (size < 0)
                return;
            const auto guest = guestFor(from);
            if (!guest) {
                ++ignored_;
                continue;
            }
            take(*guest, ToHost, static_cast<std::size_t>(size));
        }
    }

    void readHost(std::size_t guest)
    {
        for (;;) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t size = recvfrom(guests_[guest].upstream, buffer_.data(), buffer_.size(),
                                          0, reinterpret_cast<sockaddr*>(&from), &length);
            if (size < 0)
                return;
            if (!sameAddress(from, host_)) {
                ++ignored_;
                continue;
            }
            take(guest, ToGuest, static_cast<std::size_t>(size));
        }
    }

    std::optional<std::size_t> guestFor(const sockaddr_in& from)
    {
        for (std::size_t i = 0; i < guests_.size(); ++i) {
            if (sameAddress(guests_[i].address, from))
                return i;
        }
        if (guests_.size() == maxGuests)
            return std::nullopt;
        const int upstream = openSocket();
        if (upstream < 0)
            return std::nullopt;
        // Each lane its own stream of the seed; the first guest's datagrams to the host
        // draw from mt19937_64(seed) itself.
        const std::uint64_t lane = 2 * guests_.size();
        constexpr std::uint64_t spread = 0x9e3779b97f4a7c15;
        guests_.push_back({from,
                           upstream,
                           {{std::mt19937_64(options_.seed + lane * spread), {}},
                            {std::mt19937_64(options_.seed + (lane + 1) * spread), {}}}});
        return guests_.size() - 1;
    }

    void take(std::size_t guest, Direction direction, std::size_t size)
    {
        const auto now = Clock::now();
        Lane& lane = guests_[guest].lanes[direction];
        Counts& counts = counts_[direction];
        ++counts.received;
        // Four draws for every datagram whatever happens to it, so the n-th datagram meets
        // the same choices for a seed even when the other settings change.
        const double dropDraw = unit(lane.random);
        const double jitterDraw = unit(lane.random);
        const double reorderDraw = unit(lane.random);
        const double duplicateDraw = unit(lane.random);
        if (dropDraw < options_.drop) {
            ++counts.dropped;
            trace(now, direction, size, "dropped");
            return;
        }
        const double delayMs = std::max(
            0.0, options_.delayMs + (2 * jitterDraw - 1) * static_cast<double>(options_.jitterMs));
        auto due = now + std::chrono::microseconds(std::llround(delayMs * 1000));
        if (reorderDraw < options_.reorder) {
            // Held past anything jitter can do, so the next ones overtake it; the in-order
            // ones do not wait for it.
            due += std::chrono::milliseconds(2 * options_.jitterMs + 20);
            ++counts.reordered;
        } else {
            // Jitter alone never lets a datagram overtake the one sent before it.
            due = std::max(due, lane.lastDue);
            lane.lastDue = due;
        }
        std::vector<char> bytes(buffer_.begin(),
                                buffer_.begin() + static_cast<std::ptrdiff_t>(size));
        const bool twice = duplicateDraw < options_.duplicate;
        if (twice)
            ++counts.duplicated;
        trace(now, direction, size, twice ? "passed twice" : "passed");
        // The copy, if any, right behind the original, as from a link that sends it twice.
        for (int copy = twice ? 2 : 1; copy > 0; --copy) {
            held_.push_back({due, arrivals_++, now, guest, direction, bytes});
            std::push_heap(held_.begin(), held_.end(), later);
        }
    }

    void deliverDue()
    {
        while (!held_.empty() && held_.front().due <= Clock::now()) {
            std::pop_heap(held_.begin(), held_.end(), later);
            const Held held = std::move(held_.back());
            held_.pop_back();
            const Guest& guest = guests_[held.guest];
            const bool toHost = held.direction == ToHost;
            const sockaddr_in& to = toHost ? host_ : guest.address;
            const ssize_t sent =
                sendto(toHost ? guest.upstream : listener_, held.bytes.data(), held.bytes.size(), 0,
                       reinterpret_cast<const sockaddr*>(&to), sizeof to);
            Counts& counts = counts_[held.direction];
            if (sent < 0) {
                ++counts.failed;
                continue;
            }
            const double delayMs =
                std::chrono::duration<double, std::milli>(Clock::now() - held.received).count();
            ++counts.delivered;
            counts.delaySumMs += delayMs;
            counts.delayMaxMs = std::max(counts.delayMaxMs, delayMs);
        }
    }

    // One line a datagram, when asked for: ms since the start, its way, its size, its fate.
    void trace(Clock::time_point now, Direction direction, std::size_t size, const char* fate)
    {
        if (!traceFile_)
            return;
        std::fprintf(traceFile_, "%.1f %s %zu %s\n",
                     std::chrono::duration<double, std::milli>(now - started_).count(),
                     direction == ToHost ? "to_host" : "to_guest", size, fate);
    }

    std::FILE* traceFile_ = nullptr;
    const Clock::time_point started_ = Clock::now();
    const Options options_;
    const int listener_;
    const sockaddr_in host_;
    std::vector<Guest> guests_;
    std::vector<Held> held_; // a heap: the next one due at the front
    std::uint64_t arrivals_ = 0;
    std::uint64_t ignored_ = 0;
    Counts counts_[2];
    std::vector<char> buffer_ = std::vector<char>(65536); // any UDP datagram fits
};

} // namespace

int main(int argc, char** argv)
{
    const auto options = parseArguments(argc, argv);
    if (!options) {
        std::fputs(usage, stderr);
        return 2;
    }
    const auto host = resolve(options->host, options->hostPort);
    if (!host) {
        std::fprintf(stderr, "udp_relay: cannot resolve %s\n", options->host.c_str());
        std::fputs(usage, stderr);
        return 2;
    }

    const int listener = openSocket();
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    local.sin_port = htons(options->listenPort);
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        std::fprintf(stderr, "udp_relay: cannot listen on 127.0.0.1:%u: %s\n",
                     unsigned{options->listenPort}, std::strerror(errno));
        return 1;
    }
    if (!catchSignals()) {
        std::perror("udp_relay: signals");
        return 1;
    }
    // Scripts wait for this line before they send.
    std::fprintf(stderr, "udp_relay: 127.0.0.1:%u -> %s:%u\n", unsigned{options->listenPort},
                 options->host.c_str(), unsigned{options->hostPort});

    Relay relay(*options, listener, *host);
    std::FILE* trace = nullptr;
    if (!options->tracePath.empty()) {
        trace = std::fopen(options->tracePath.c_str(), "w");
        if (!trace) {
            std::fprintf(stderr, "udp_relay: cannot write %s\n", options->tracePath.c_str());
            return 1;
        }
        relay.traceTo(trace);
    }
    relay.run();
    if (trace)
        std::fclose(trace);

    std::FILE* report =
        options->reportPath.empty() ? stderr : std::fopen(options->reportPath.c_str(), "w");
    if (!report || !relay.writeReport(report)) {
        std::fprintf(stderr, "udp_relay: cannot write %s\n", options->reportPath.c_str());
        return 1;
    }
    if (report != stderr)
        std::fclose(report);
    return 0;
}
