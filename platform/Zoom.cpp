// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zoom.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace platform {

namespace {

struct ZoomState {
    int percent = 100;
    std::function<void(int)> listener;
    std::vector<ZoomFollower*> followers;
    std::vector<QSizeF> windowSizes; // layout pixels
    std::optional<QRect> screenArea;
};

ZoomState& state()
{
    static ZoomState s;
    return s;
}

// What a window manager adds around the client area (title bar, borders), as far as the windows
// shown so far tell; none before the first one is shown.
QSize frameAllowance()
{
    QSize most(0, 0);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            most = most.expandedTo(window->frameGeometry().size() - window->geometry().size());
    }
    return most;
}

} // namespace

int zoomPercent()
{
    return state().percent;
}

QRect screenArea()
{
    if (state().screenArea)
        return *state().screenArea;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void setScreenArea(std::optional<QRect> area)
{
    state().screenArea = area;
}

void setWindowSizes(std::vector<QSizeF> sizes)
{
    state().windowSizes = std::move(sizes);
}

bool zoomFits(int percent)
{
    // The smallest step is the designed size: there is nothing smaller to offer.
    if (percent <= zoomSteps[0])
        return true;
    const QSize area = screenArea().size();
    const QSize frame = frameAllowance();
    return std::all_of(state().windowSizes.begin(), state().windowSizes.end(), [&](QSizeF size) {
        const QSizeF zoomed = size * (percent / 100.0) + QSizeF(frame);
        return std::lround(zoomed.width()) <= area.width() &&
               std::lround(zoomed.height()) <= area.height();
    });
}

void setZoomPercent(int percent)
{
    const int* nearest =
        std::min_element(std::begin(zoomSteps), std::end(zoomSteps), [percent](int a, int b) {
            return std::abs(a - percent) < std::abs(b - percent);
        });
    // A step too large for this screen: the largest that fits (a larger screen gets the one
    // asked for).
    while (nearest != std::begin(zoomSteps) && !zoomFits(*nearest))
        --nearest;
    auto& s = state();
    if (*nearest == s.percent)
        return;
    s.percent = *nearest;
    // A copy: a window may come or go while others lay themselves out.
    const std::vector<ZoomFollower*> followers = s.followers;
    for (ZoomFollower* follower : followers) {
        if (std::find(s.followers.begin(), s.followers.end(), follower) != s.followers.end())
            follower->zoomChanged();
    }
    if (s.listener)
        s.listener(s.percent);
}

void zoomIn()
{
    const int* next = std::upper_bound(std::begin(zoomSteps), std::end(zoomSteps), zoomPercent());
    if (next != std::end(zoomSteps) && zoomFits(*next))
        setZoomPercent(*next);
}

void zoomOut()
{
    const int* at = std::lower_bound(std::begin(zoomSteps), std::end(zoomSteps), zoomPercent());
    if (at != std::begin(zoomSteps))
        setZoomPercent(*(at - 1));
}

void onZoomChanged(std::function<void(int percent)> listener)
{
    state().listener = std::move(listener);
}

ZoomFollower::ZoomFollower()
{
    state().followers.push_back(this);
}

ZoomFollower::~ZoomFollower()
{
    std::erase(state().followers, this);
}

} // namespace platform
