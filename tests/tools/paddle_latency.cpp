// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A player at the keyboard who times the game: it holds a paddle key for a while, lets go,
// waits, and again, at random, as a person would; for every press it measures how long the
// player's own paddle takes to move on the screen. The paddle is found on the middle row of
// a band of the screen (its rows of the field, between the walls) as the longest run of
// pixels other than the row's background; it has moved when that run stands elsewhere at the
// same width (a ball touching the paddle changes its width, not its place, and is not taken
// for a move). Keys go in through XTest and the row is read back with XGetImage, about every
// millisecond.
//
// Output: one line per press, "press N KEY LATENCY ms" or "press N KEY miss", and at the end
// "summary presses=N moved=M misses=K median_ms=X p90_ms=Y" for the shell.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

constexpr char usage[] =
    "usage: paddle_latency --band X,Y,W,H --left KEY --right KEY --seconds S\n"
    "                      [--display D] [--seed N] [--miss-ms MS] [--settle-ms MS]\n"
    "                      [--min-width PX]\n"
    "  X,Y,W,H: the own paddle's rows on the screen, between the walls (root pixels)\n"
    "  KEY: a key symbol name (Left, Right, a, s)\n";

struct Options {
    const char* display = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    std::string left, right;
    double seconds = 0;
    unsigned seed = 1;
    double missMs = 1000;  // a press with no move by then is a miss
    double settleMs = 150; // the paddle stands this long before a press
    int minWidth = 30;     // narrower runs are balls, or nothing
    double goneMs = 2000;  // no paddle this long: the field has gone, the game is over
};

std::optional<Options> parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--band") {
            if (std::sscanf(value, "%d,%d,%d,%d", &o.x, &o.y, &o.width, &o.height) != 4)
                return std::nullopt;
        } else if (name == "--left") {
            o.left = value;
        } else if (name == "--right") {
            o.right = value;
        } else if (name == "--seconds") {
            o.seconds = std::atof(value);
        } else if (name == "--display") {
            o.display = value;
        } else if (name == "--seed") {
            o.seed = unsigned(std::strtoul(value, nullptr, 10));
        } else if (name == "--miss-ms") {
            o.missMs = std::atof(value);
        } else if (name == "--settle-ms") {
            o.settleMs = std::atof(value);
        } else if (name == "--min-width") {
            o.minWidth = std::atoi(value);
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || o.width <= 0 || o.height <= 0 || o.left.empty() || o.right.empty() ||
        o.seconds <= 0)
        return std::nullopt;
    return o;
}

std::atomic<bool> stopping{false};

void stop(int)
{
    stopping = true;
}

// Where the paddle stands in the band: its first column and its width.
struct Paddle {
    int left = 0, width = 0;
    int centre() const { return left + width / 2; }
    bool operator==(const Paddle&) const = default;
};

class Band {
public:
    Band(Display* display, const Options& o)
        : display_(display)
        , root_(DefaultRootWindow(display))
        , o_(o)
    {
    }

    // The paddle as the screen shows it now; none when no run is wide enough.
    std::optional<Paddle> paddle()
    {
        // The middle row of the band crosses the paddle's fill, whatever its outline.
        XImage* image = XGetImage(display_, root_, o_.x, o_.y + o_.height / 2, unsigned(o_.width),
                                  1, AllPlanes, ZPixmap);
        if (!image)
            return std::nullopt;
        row_.resize(std::size_t(o_.width));
        counts_.clear();
        for (int c = 0; c < o_.width; ++c)
            ++counts_[row_[std::size_t(c)] = XGetPixel(image, c, 0)];
        XDestroyImage(image);
        // The background is the colour of most of the row.
        unsigned long background = 0;
        int most = -1;
        for (const auto& [colour, count] : counts_)
            if (count > most) {
                most = count;
                background = colour;
            }
        std::optional<Paddle> best;
        for (int c = 0; c < o_.width;) {
            if (row_[std::size_t(c)] == background) {
                ++c;
                continue;
            }
            int end = c + 1;
            while (end < o_.width && row_[std::size_t(end)] != background)
                ++end;
            if (end - c >= o_.minWidth && (!best || end - c > best->width))
                best = Paddle{c, end - c};
            c = end;
        }
        return best;
    }

private:
    Display* display_;
    Window root_;
    const Options& o_;
    std::vector<unsigned long> row_;
    std::unordered_map<unsigned long, int> counts_;
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = p * double(values.size() - 1);
    const auto below = std::size_t(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

void pause(double ms)
{
    std::this_thread::sleep_for(Ms(ms));
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = parse(argc, argv);
    if (!options) {
        std::fputs(usage, stderr);
        return 2;
    }
    const Options& o = *options;
    Display* display = XOpenDisplay(o.display);
    if (!display) {
        std::fprintf(stderr, "paddle_latency: cannot open display %s\n",
                     o.display ? o.display : "(DISPLAY)");
        return 2;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fputs("paddle_latency: the X server has no XTest\n", stderr);
        return 2;
    }
    const KeyCode left = XKeysymToKeycode(display, XStringToKeysym(o.left.c_str()));
    const KeyCode right = XKeysymToKeycode(display, XStringToKeysym(o.right.c_str()));
    if (!left || !right) {
        std::fputs("paddle_latency: unknown key\n", stderr);
        return 2;
    }
    std::signal(SIGTERM, stop);
    std::signal(SIGINT, stop);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    // The keyboard follows the pointer: rest it on the field.
    XTestFakeMotionEvent(display, DefaultScreen(display), o.x + o.width / 2, o.y + o.height / 2, 0);
    XFlush(display);

    Band band(display, o);
    std::mt19937 random(o.seed);
    auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(Ms(o.seconds * 1000));
    auto since = [](Clock::time_point t) { return Ms(Clock::now() - t).count(); };

    std::vector<double> latencies;
    int presses = 0, misses = 0;
    bool gone = false;
    std::optional<Clock::time_point> lastMiss; // when the last press was found a miss
    std::optional<Paddle> last;
    auto lastSeen = Clock::now();
    // The paddle's own width is the one seen most: a run of another width has a ball in it.
    std::unordered_map<int, int> widths;
    int paddleWidth = 0;
    // Reads the screen; false once the paddle has been away too long (the field has gone).
    auto look = [&]() {
        last = band.paddle();
        if (last) {
            lastSeen = Clock::now();
            if (++widths[last->width] > widths[paddleWidth])
                paddleWidth = last->width;
        } else if (since(lastSeen) > o.goneMs)
            gone = true;
        return !gone;
    };

    while (!stopping && !gone && Clock::now() < end) {
        // The paddle stands still first, so that a move after the press is the press's.
        auto still = Clock::now();
        std::optional<Paddle> before;
        const auto settleBy = Clock::now();
        while (!stopping && look() && Clock::now() < end) {
            if (!last || !before || !(*last == *before)) {
                before = last;
                still = Clock::now();
            } else if (since(still) >= o.settleMs && last->width == paddleWidth) {
                break;
            }
            if (since(settleBy) > 3000 && last)
                break; // it never stands: press anyway
            pause(1);
        }
        if (stopping || gone || Clock::now() >= end || !last)
            break;
        before = last;

        // Away from the nearer wall, so that the paddle can go that way.
        const bool toRight = before->centre() < o.width / 2;
        const KeyCode key = toRight ? right : left;
        const char* name = toRight ? o.right.c_str() : o.left.c_str();
        const double hold = between(100, 400), rest = between(100, 500);
        ++presses;
        XTestFakeKeyEvent(display, key, True, 0);
        XFlush(display);
        const auto pressed = Clock::now();
        std::optional<double> latency;
        bool released = false;
        while (!gone) {
            const double now = since(pressed);
            if (!released && (now >= hold || stopping)) {
                XTestFakeKeyEvent(display, key, False, 0);
                XFlush(display);
                released = true;
            }
            if (released && (latency || now >= o.missMs || stopping))
                break;
            if (!latency && look() && last && last->width == before->width &&
                last->left != before->left)
                latency = since(pressed);
            pause(1);
        }
        if (!released) {
            XTestFakeKeyEvent(display, key, False, 0);
            XFlush(display);
        }
        if (gone)
            break; // the game ended under this press: it proves nothing
        if (latency) {
            latencies.push_back(*latency);
            std::printf("press %d %s %.1f ms\n", presses, name, *latency);
            lastMiss.reset();
        } else {
            ++misses;
            lastMiss = Clock::now();
            std::printf("press %d %s miss\n", presses, name);
        }
        pause(rest);
    }
    if (gone && presses > 0 && std::size_t(presses) > latencies.size() + std::size_t(misses))
        --presses; // the press cut short by the game's end
    // A game stands still at its end before the field goes: a miss just before is the end's.
    if (gone && lastMiss && Ms(lastSeen - *lastMiss).count() < 2000) {
        std::printf("press %d not counted: the game ended under it\n", presses);
        --presses;
        --misses;
    }
    XCloseDisplay(display);
    std::printf("summary presses=%d moved=%zu misses=%d median_ms=%.1f p90_ms=%.1f "
                "seconds=%.1f\n",
                presses, latencies.size(), misses, percentile(latencies, 0.5),
                percentile(latencies, 0.9), since(start) / 1000);
    return latencies.empty() ? 1 : 0;
}
