// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Audio.h"

#include "BackendModule.h"
#include "MuteKey.h"
#include "SoundPlayer.h"

#include "screens/Forms.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace audio {

namespace {

// Sound state shared by every function here; on and volume are the wanted settings, which load
// reads when the player is finally made.
struct State {
    bool on = false;
    int volume = 100;
    bool muted = false;
    bool unavailable = false; // no module or no output: said once, not tried again
    // Keeps queueLoad from posting a second load before the first has run.
    bool loadQueued = false;
    std::unique_ptr<SoundPlayer> player;
    std::function<std::unique_ptr<Backend>()> makeBackend;
};

State& state()
{
    static State s;
    return s;
}

void load()
{
    State& s = state();
    s.loadQueued = false;
    // The posted load may run after sound went off again, after a player was made, or after a
    // failure; each leaves it doing nothing.
    if (!s.on || s.player || s.unavailable)
        return;
    // A test's maker replaces the module; a backend without output counts as none, so unavailable
    // is set and later apply calls do not try again.
    std::unique_ptr<Backend> backend = s.makeBackend ? s.makeBackend() : loadBackendModule();
    if (backend && !backend->hasOutput()) {
        qWarning("Sound is off: there is no sound output");
        backend.reset();
    }
    if (!backend) {
        s.unavailable = true;
        return;
    }
    s.player = std::make_unique<SoundPlayer>(std::move(backend));
    // The new player takes the settings made while none existed, including a mute set before
    // loading.
    s.player->setVolume(s.volume);
    s.player->setMuted(s.muted);
}

void queueLoad()
{
    State& s = state();
    if (s.loadQueued)
        return;
    s.loadQueued = true;
    // Posted to the event loop, so the caller returns before any module is loaded.
    QMetaObject::invokeMethod(qApp, &load, Qt::QueuedConnection);
}

// Waits for the first window's first paint, then has the player made: after
// the window is on the screen, not before.
class FirstPaint : public QObject {
public:
    static void wait()
    {
        // QPointer goes null when the filter deletes itself, so only one filter waits at a time.
        static QPointer<FirstPaint> waiting;
        if (!waiting)
            waiting = new FirstPaint;
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            queueLoad();
            // The first paint event anywhere in the application triggers the load; the filter then
            // removes and deletes itself.
            deleteLater();
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    FirstPaint()
        : QObject(qApp)
    {
        qApp->installEventFilter(this);
    }
};

bool anyWindowShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed())
            return true;
    return false;
}

} // namespace

void apply(bool on, int volumePercent)
{
    State& s = state();
    s.on = on;
    s.volume = volumePercent;
    if (!on) {
        // Turning sound off destroys the player and its voices; turning it on again makes a new
        // one through load.
        s.player.reset();
        return;
    }
    // Installed each time sound is turned on; installOn adds the filter only once per playfield.
    MuteKey::installOn(Forms::pingBopple());
    if (s.player) {
        s.player->setVolume(volumePercent);
        return;
    }
    // With a window already exposed the load runs on the next event loop turn; otherwise it waits
    // for the first paint.
    if (anyWindowShown())
        queueLoad();
    else
        FirstPaint::wait();
}

void setMuted(bool muted)
{
    State& s = state();
    s.muted = muted;
    if (s.player)
        s.player->setMuted(muted);
}

bool isMuted()
{
    return state().muted;
}

SoundPlayer* player()
{
    return state().player.get();
}

bool hasNoOutput()
{
    return state().unavailable;
}

void shutDown()
{
    state().player.reset();
}

void setBackendMaker(std::function<std::unique_ptr<Backend>()> make)
{
    State& s = state();
    s.makeBackend = std::move(make);
    // Clearing unavailable lets the next apply try the new maker.
    s.unavailable = false;
}

} // namespace audio
