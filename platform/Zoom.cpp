#include "Zoom.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace platform {

namespace {

struct ZoomState {
    int percent = 100;
    std::function<void(int)> listener;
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
    const int* nearest = std::min_element(
        std::begin(zoomSteps), std::end(zoomSteps),
        [percent](int a, int b) { return std::abs(a - percent) < std::abs(b - percent); });
    auto& s = state();
    if (*nearest == s.percent)
        return;
    s.percent = *nearest;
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

} // namespace platform
