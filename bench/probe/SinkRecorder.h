// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstdint>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace bench {

// What a sink played, as parec recorded its monitor (mono, 16 bit), placed on
// the monotonic clock.
struct Recording {
    int rate = 0;
    std::vector<std::int16_t> samples;
    // When the first sample was played. Every read of N samples at a moment T
    // bounds it by T - N / rate, since all N were played by T; the smallest bound
    // over the whole recording misses the truth by parec's delivery delay only.
    std::int64_t firstSampleNs = 0;
    // How much that bound moved from the first second to the last: the clocks of
    // the sink and of the machine agree that well over the recording.
    double driftMs = 0;
};

// Records a PulseAudio source with parec from start() to stop(), on a thread of
// this process: the measured program pays nothing for it.
class SinkRecorder {
public:
    SinkRecorder(const char* source, int rate);
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    // False when parec could not be started or gave no samples within 3 s: an
    // idle null sink may be in a long block until a client asks for short ones.
    bool start();
    Recording stop();

private:
    void read(int fd);

    const char* source_;
    int rate_;
    pid_t pid_ = -1;
    std::thread reader_;
    std::vector<char> bytes_;
    struct Poll {
        std::int64_t ns;
        std::size_t bytes;
    };
    std::vector<Poll> polls_;
    std::atomic<std::size_t> bytesRead_{0}; // for start() to see the first samples
};

} // namespace bench
