// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SinkRecorder.h"

#include "measure/ProcessStats.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawnp, so parec inherits this process's current environment, including
// variables set with qputenv.
extern char** environ;

namespace bench {

SinkRecorder::SinkRecorder(const char* source, int rate)
    : source_(source)
    , rate_(rate)
{
}

SinkRecorder::~SinkRecorder()
{
    stop();
}

bool SinkRecorder::start()
{
    int out[2];
    // Both ends close on exec; the dup2 action gives parec an inheritable copy of the write end as
    // its stdout.
    if (::pipe2(out, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const std::string device = std::string("--device=") + source_;
    const std::string rate = "--rate=" + std::to_string(rate_);
    // Blocks of 10 ms: the sink renders in blocks as short as its clients ask.
    const char* argv[] = {"parec",        device.c_str(),      "--format=s16le", rate.c_str(),
                          "--channels=1", "--latency-msec=10", "--raw",          nullptr};
    const int spawned =
        posix_spawnp(&pid_, "parec", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        pid_ = -1;
        ::close(out[0]);
        return false;
    }
    bytes_.clear();
    // Two bytes per mono 16-bit sample for 80 s: at 48000 Hz that is 7,680,000 bytes, reserved to
    // limit reallocation while recording.
    bytes_.reserve(std::size_t(rate_) * 2 * 80); // a game and its countdown
    polls_.clear();
    polls_.reserve(20000);
    bytesRead_ = 0;
    // The reader thread owns the read end and closes it at EOF.
    reader_ = std::thread([this, fd = out[0]] { read(fd); });
    // Checks every 20 ms for up to 3000 ms, 150 checks at most.
    for (int waited = 0; waited < 3000; waited += 20) {
        if (bytesRead_ > 0)
            return true;
        ::usleep(20000);
    }
    stop();
    return false;
}

void SinkRecorder::read(int fd)
{
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        // The time is taken right after each read, pairing a moment with the total bytes received
        // by then.
        const std::int64_t now = monotonicNs();
        bytes_.insert(bytes_.end(), buffer, buffer + n);
        polls_.push_back({now, bytes_.size()});
        bytesRead_ = bytes_.size();
    }
    ::close(fd);
}

Recording SinkRecorder::stop()
{
    Recording r;
    r.rate = rate_;
    // With no parec running, either never started or already stopped, only the rate is filled;
    // this makes the destructor's call harmless.
    if (pid_ <= 0)
        return r;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    // Killing parec ends the reader loop at EOF; bytes_ and polls_ are read here only after the
    // join.
    reader_.join();

    r.samples.resize(bytes_.size() / 2);
    std::memcpy(r.samples.data(), bytes_.data(), r.samples.size() * 2);
    const auto bound = [&](const Poll& p) {
        // For example, a poll at time T holding 96000 bytes, or 48000 samples at 48000 Hz, bounds
        // the first sample at T minus 1 s.
        return p.ns - std::int64_t(double(p.bytes / 2) * 1e9 / rate_);
    };
    if (polls_.empty())
        return r;
    std::int64_t early = INT64_MAX, late = INT64_MAX;
    const std::int64_t second = 1'000'000'000;
    for (const Poll& p : polls_) {
        // early is the minimum bound over polls within one second of the first poll, and late over
        // polls within one second of the last, so driftMs is how far that bound moved.
        if (p.ns - polls_.front().ns < second)
            early = std::min(early, bound(p));
        if (polls_.back().ns - p.ns < second)
            late = std::min(late, bound(p));
    }
    r.firstSampleNs = early;
    r.driftMs = double(late - early) / 1e6;
    return r;
}

} // namespace bench
