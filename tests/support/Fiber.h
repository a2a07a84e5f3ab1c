// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <ucontext.h>

// A body of code on a stack of its own, taking turns with its caller on the
// same thread. Two programs in one process can then each wait in a nested
// event loop of their own (a countdown) while the other runs: neither has to
// return first. A body yields where its program would sleep.
class Fiber {
public:
    explicit Fiber(std::function<void()> body, std::size_t stackSize = std::size_t(256) << 10);
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;
    ~Fiber();

    // Runs the body until it yields or returns; false once it has returned.
    // An exception the body lets out comes out here.
    bool resume();
    bool finished() const { return finished_; }

    // Inside a body: back to whoever resumed it.
    static void yield();

private:
    static void entry(unsigned low, unsigned high);
    void run();
    void switchOut();

    std::function<void()> body_;
    std::unique_ptr<char[]> stack_;
    std::size_t stackSize_;
    ucontext_t context_{};
    ucontext_t caller_{};
    bool started_ = false;
    bool finished_ = false;
    std::exception_ptr error_;
    // The address sanitizer's view of the two stacks.
    void* fakeStack_ = nullptr;
    const void* callerBottom_ = nullptr;
    std::size_t callerSize_ = 0;
};
