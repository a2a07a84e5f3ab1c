// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSizeF>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

// How large every window is drawn: logical pixels per twip, as a percentage
// of the designed size (100: 15 twips a pixel). It multiplies with the
// screen's own device pixel ratio; the rules never see it.
inline constexpr int zoomSteps[] = {100, 150, 200, 250, 300};

int zoomPercent();
// Takes the nearest step, or the largest that fits the screen when that one does not; relays
// out every window at once.
void setZoomPercent(int percent);
// The next step up or down from the current one (stays at the ends, and at the largest step
// that fits the screen).
void zoomIn();
void zoomOut();

// The client sizes of every window the program may show, in layout pixels (at 100 %): a step
// is offered only where each of them, with its window frame, fits the screen's available area.
// None given: every step fits.
void setWindowSizes(std::vector<QSizeF> sizes);
bool zoomFits(int percent);

// The area the windows stay inside: the available area of the primary screen, or the one a
// test sets (std::nullopt: the screen's again).
QRect screenArea();
void setScreenArea(std::optional<QRect> area);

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
