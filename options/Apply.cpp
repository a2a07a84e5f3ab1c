// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Apply.h"

#include "Options.h"
#include "WindowSizes.h"

#include "audio/Audio.h"
#include "i18n/Language.h"
#include "input/Drivers.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"

#include "platform/Twips.h"
#include "platform/Zoom.h"

namespace options {

namespace {

// The Options window, once made, shows what is now in effect.
void showInOptionsWindow()
{
    if (auto* o = Forms::loadedWindow<Options>())
        o->showValues();
}

} // namespace

Settings& settings()
{
    static Settings store;
    return store;
}

void apply(const Values& values)
{
    platform::setZoomPercent(values.zoom);
    PingBopple& field = Forms::pingBopple();
    field.pauseOnFocusLoss = values.pauseOnFocusLoss;
    field.playInFullScreen = values.fullScreen;
    field.setHighContrast(values.highContrast);
    input::setPlayers(field, values.players);
    audio::apply(values.soundEffects, values.soundVolume);
}

void start()
{
    settings().load();
    // Before the zoom is applied: a saved step too large for this screen opens at the largest
    // that fits, the file keeping the one saved.
    std::vector<QSizeF> sizes;
    for (QSizeF twips : windowSizes())
        sizes.emplace_back(platform::toPixels(twips.width()), platform::toPixels(twips.height()));
    platform::setWindowSizes(std::move(sizes));
    // Before the first window: captions are set as windows are made.
    i18n::use(settings().values().language);
    apply(settings().values());
    platform::onZoomChanged([](int percent) {
        Values values = settings().values();
        values.zoom = percent;
        settings().change(values);
        showInOptionsWindow();
    });
}

void change(const Values& values)
{
    settings().change(values);
    apply(values);
}

void resetToDefaults()
{
    settings().reset();
    apply(settings().values());
    showInOptionsWindow();
}

} // namespace options
