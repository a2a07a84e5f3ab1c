#pragma once

#include <functional>

namespace platform {

// How large every window is drawn: logical pixels per twip, as a percentage
// of the designed size (100: 15 twips a pixel). It multiplies with the
// screen's own device pixel ratio; the rules never see it.
inline constexpr int zoomSteps[] = {100, 150, 200, 250, 300};

int zoomPercent();
// Takes the nearest step; relays out every window at once.
void setZoomPercent(int percent);
// The next step up or down from the current one (stays at the ends).
void zoomIn();
void zoomOut();

// Called after every change of zoom, also the ones made by a key.
void onZoomChanged(std::function<void(int percent)> listener);

} // namespace platform
