// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A paddle whose answer to its keys is known, for the measuring player's self-test: a
// window at 100,100 with a paddle in its top 9 rows that steps 6 pixels at once and then
// every 50 ms while Left or Right is held, every press and release taking effect exactly
// --delay ms after it comes, and a ball that crosses the paddle's rows all the time (it
// must never be taken for the paddle).
//
//   fake_paddle --delay MS

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int width = 322, height = 60, paddleWidth = 49, paddleHeight = 9, ballSize = 17;
constexpr int step = 6, stepMs = 50, ballMs = 10;

struct Pending {
    Clock::time_point at;
    int direction; // -1, +1, or 0 for a release
};

double msSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::strcmp(argv[1], "--delay") != 0) {
        std::fputs("usage: fake_paddle --delay MS\n", stderr);
        return 2;
    }
    const auto delay = std::chrono::milliseconds(std::atoi(argv[2]));
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 100, 100, width,
                                              height, 0, 0, 0xc0c0c0);
    XSelectInput(display, window, KeyPressMask | KeyReleaseMask | ExposureMask);
    XMapWindow(display, window);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    // Drawn off screen and copied in one go: the screen never shows a half-drawn field.
    const Pixmap frame =
        XCreatePixmap(display, window, width, height, unsigned(DefaultDepth(display, screen)));

    int paddle = 40, ball = 0, direction = 0;
    std::deque<Pending> pending;
    auto lastStep = Clock::now(), lastBall = Clock::now();
    auto draw = [&]() {
        XSetForeground(display, gc, 0xc0c0c0);
        XFillRectangle(display, frame, gc, 0, 0, width, height);
        XSetForeground(display, gc, 0x000040);
        XFillRectangle(display, frame, gc, paddle, 0, paddleWidth, paddleHeight);
        XSetForeground(display, gc, 0xff0000);
        XFillRectangle(display, frame, gc, ball, 0, ballSize, ballSize);
        XCopyArea(display, frame, window, gc, 0, 0, width, height, 0, 0);
        XFlush(display);
    };
    auto move = [&](int by) {
        paddle = std::min(std::max(paddle + by, 0), width - paddleWidth);
        draw();
    };
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == Expose) {
                draw();
            } else if (event.type == KeyPress || event.type == KeyRelease) {
                const KeySym key = XLookupKeysym(&event.xkey, 0);
                if (key != XK_Left && key != XK_Right)
                    continue;
                const int way = event.type == KeyRelease ? 0 : key == XK_Left ? -1 : 1;
                pending.push_back({Clock::now() + delay, way});
            }
        }
        const auto now = Clock::now();
        while (!pending.empty() && pending.front().at <= now) {
            direction = pending.front().direction;
            pending.pop_front();
            if (direction) {
                move(direction * step);
                lastStep = now;
            }
        }
        if (direction && msSince(lastStep, now) >= stepMs) {
            move(direction * step);
            lastStep = now;
        }
        if (msSince(lastBall, now) >= ballMs) {
            ball = (ball + 3) % width;
            lastBall = now;
            draw();
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 1);
    }
}
