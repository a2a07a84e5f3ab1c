// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zoom.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace platform {

namespace {

struct ZoomState {
    int percent = 100;
    std::function<void(int)> listener;
    std::vector<ZoomFollower*> followers;
};

ZoomState& state()
{
    static ZoomState s;
    return s;
}

} // namespace

int zoomPercent()
{
    return state().percent;
}

void setZoomPercent(int percent)
{
    const int* nearest =
        std::min_element(std::begin(zoomSteps), std::end(zoomSteps), [percent](int a, int b) {
            return std::abs(a - percent) < std::abs(b - percent);
        });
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
    if (next != std::end(zoomSteps))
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
