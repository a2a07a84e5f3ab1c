// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Something drawn in twips that lays itself out again at every change of zoom (each window).
// It follows from construction to destruction; followers go before the listener above, so that
// whoever hears of a change finds the windows already at the new size.
class ZoomFollower {
public:
    ZoomFollower(const ZoomFollower&) = delete;
    ZoomFollower& operator=(const ZoomFollower&) = delete;

protected:
    ZoomFollower();
    virtual ~ZoomFollower();
    virtual void zoomChanged() = 0;

private:
    friend void setZoomPercent(int);
};

} // namespace platform
