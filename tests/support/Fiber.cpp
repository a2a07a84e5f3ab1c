// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fiber.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro, Clang through __has_feature; either sets
// VB_ASAN.
#define VB_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VB_ASAN 1
#endif
#endif

#ifdef VB_ASAN
#include <sanitizer/common_interface_defs.h>
// Under the sanitizer each stack switch is announced before and confirmed after, so it tracks
// which stack is live.
#define VB_START_SWITCH(save, bottom, size) __sanitizer_start_switch_fiber(save, bottom, size)
#define VB_FINISH_SWITCH(save, bottom, size) __sanitizer_finish_switch_fiber(save, bottom, size)
#else
// Without the sanitizer the macros only cast their arguments to void, so no argument goes unused.
#define VB_START_SWITCH(save, bottom, size) ((void)(save), (void)(bottom), (void)(size))
#define VB_FINISH_SWITCH(save, bottom, size) ((void)(save), (void)(bottom), (void)(size))
#endif

namespace {
// The fiber whose body is running on this thread, or null while the caller's stack is.
thread_local Fiber* running = nullptr;

// Stacks of ended fibers, kept for the next: a test that plays hundreds of
// games would otherwise map and touch a fresh megabyte for each.
thread_local std::vector<std::pair<std::unique_ptr<char[]>, std::size_t>> spareStacks;

// Hands out the first spare of exactly the asked size, else a new, uninitialised block.
std::unique_ptr<char[]> takeStack(std::size_t size)
{
    for (auto it = spareStacks.begin(); it != spareStacks.end(); ++it) {
        if (it->second == size) {
            auto stack = std::move(it->first);
            spareStacks.erase(it);
            return stack;
        }
    }
    return std::unique_ptr<char[]>(new char[size]);
}
} // namespace

Fiber::Fiber(std::function<void()> body, std::size_t stackSize)
    : body_(std::move(body))
    , stack_(takeStack(stackSize))
    , stackSize_(stackSize)
{
}

Fiber::~Fiber()
{
    // A body that never ended still has frames on its stack: that one is not reused.
    if (!started_ || finished_)
        spareStacks.emplace_back(std::move(stack_), stackSize_);
}

// makecontext passes only int arguments, so resume splits the fiber's address into two 32-bit
// halves and this puts them back together.
void Fiber::entry(unsigned low, unsigned high)
{
    const auto address = (std::uintptr_t(high) << 32) | std::uintptr_t(low);
    reinterpret_cast<Fiber*>(address)->run();
}

void Fiber::run()
{
    VB_FINISH_SWITCH(nullptr, &callerBottom_, &callerSize_);
    try {
        body_();
    } catch (...) {
        // An exception cannot unwind across swapcontext, so it is held here and rethrown by resume
        // on the caller's stack.
        error_ = std::current_exception();
    }
    finished_ = true;
    // This stack is done with: nothing of it is kept.
    VB_START_SWITCH(nullptr, callerBottom_, callerSize_);
    // uc_link is null, so run must never return; this last switch is final, as resume refuses a
    // finished fiber.
    swapcontext(&context_, &caller_);
}

bool Fiber::resume()
{
    if (finished_)
        return false;
    if (running)
        throw std::logic_error("a fiber resumed inside another");
    // The context is built on the first resume only; later resumes continue where the body
    // yielded.
    if (!started_) {
        started_ = true;
        getcontext(&context_);
        context_.uc_stack.ss_sp = stack_.get();
        context_.uc_stack.ss_size = stackSize_;
        context_.uc_link = nullptr;
        const auto address = reinterpret_cast<std::uintptr_t>(this);
        makecontext(&context_, reinterpret_cast<void (*)()>(&Fiber::entry), 2,
                    unsigned(address & 0xffffffffu), unsigned(address >> 32));
    }
    running = this;
    void* save = nullptr;
    VB_START_SWITCH(&save, stack_.get(), stackSize_);
    swapcontext(&caller_, &context_);
    VB_FINISH_SWITCH(save, nullptr, nullptr);
    running = nullptr;
    // std::exchange clears the error, so it is thrown once.
    if (error_)
        std::rethrow_exception(std::exchange(error_, nullptr));
    return !finished_;
}

void Fiber::switchOut()
{
    VB_START_SWITCH(&fakeStack_, callerBottom_, callerSize_);
    swapcontext(&context_, &caller_);
    // On return the caller's stack bounds are read again, as the next resume may come from a
    // different depth.
    VB_FINISH_SWITCH(fakeStack_, &callerBottom_, &callerSize_);
}

void Fiber::yield()
{
    if (!running)
        throw std::logic_error("yield outside a fiber");
    running->switchOut();
}
