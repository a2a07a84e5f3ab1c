// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announcer.h"
#include "screens/GameListeners.h"

#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/WinForm.h"

#include <algorithm>

namespace a11y {

namespace {

// Moves the notice onto form, leaving its old form first so it is never a control of two forms;
// sayNext only passes a visible, non-null window.
void attach(platform::Notice& notice, platform::Form* form)
{
    if (notice.form() == form)
        return;
    if (notice.form())
        notice.form()->removeControl(notice);
    form->addControl(notice);
}

} // namespace

Announcer::Announcer()
{
    // The timer starts stopped, and its being enabled marks an announcement still in its quiet
    // second, so queue speaks at once only while it is off.
    quiet_.setEnabled(false);
    quiet_.setInterval(quietMs);
    quiet_.setHandler([this] { quietOver(); });
    GameEvents::addListener(this);
}

Announcer::~Announcer()
{
    // The destructor body runs before the members are destroyed, so no game event reaches an
    // announcer whose notices are already gone.
    GameEvents::removeListener(this);
}

void Announcer::gameEvent(const GameEvent& event)
{
    switch (event.kind) {
    case GameEventKind::Countdown:
        queue(Kind::Countdown, QString::number(event.digit));
        break;
    case GameEventKind::Go:
        queue(Kind::Countdown, tr("Go!"));
        break;
    case GameEventKind::Point:
        // Kept so that queue, when it merges points, can tell the latest score.
        score_ = event.score;
        queue(Kind::Point, tr("Player %1 scores, %2 to %3")
                               .arg(event.player)
                               .arg(event.score[0])
                               .arg(event.score[1]));
        break;
    case GameEventKind::GameEnd:
        // Nothing is queued unless the result window is loaded, since its caption leads the spoken
        // result.
        if (const WinForm* result = Forms::loadedWindow<WinForm>())
            queue(Kind::Result, tr("%1 %2 to %3")
                                    .arg(result->Label1.caption().trimmed())
                                    .arg(event.score[0])
                                    .arg(event.score[1]));
        break;
    default:
        break; // hits and serves: the sound tells them
    }
}

void Announcer::queue(Kind kind, const QString& text)
{
    const auto sameKind = [kind](const Waiting& w) { return w.kind == kind; };
    switch (kind) {
    case Kind::Point:
        // A point still waiting absorbs the new one: a queued entry with points 1 becomes 2, and
        // its text tells two points and the score stored in gameEvent.
        if (auto it = std::find_if(waiting_.begin(), waiting_.end(), sameKind);
            it != waiting_.end()) {
            ++it->points;
            it->text =
                tr("%n points scored, %1 to %2", nullptr, it->points).arg(score_[0]).arg(score_[1]);
            return;
        }
        break;
    case Kind::Countdown:
        std::erase_if(waiting_, sameKind); // a digit gone by is not worth hearing
        break;
    case Kind::Result:
        waiting_.clear(); // it tells the final score
        break;
    }
    // A new entry counts one point; speaking starts here only when no quiet second is running.
    waiting_.push_back({kind, text, 1});
    if (!quiet_.isEnabled())
        sayNext();
}

void Announcer::sayNext()
{
    // Each call restores the full second, undoing the shorter poll interval a waiting result may
    // have left.
    quiet_.setInterval(quietMs);
    while (!waiting_.empty()) {
        const bool result = waiting_.front().kind == Kind::Result;
        // Announcements never make a window.
        platform::Form* window = result
                                     ? static_cast<platform::Form*>(Forms::loadedWindow<WinForm>())
                                     : Forms::loadedWindow<PingBopple>();
        // The result stays at the front while its window is loaded but hidden; the timer's end
        // calls sayNext again every windowWaitMs until the window shows.
        if (result && window && !window->isVisible()) {
            // The game's end tells its result just before the window comes up.
            quiet_.setInterval(windowWaitMs);
            quiet_.setEnabled(true);
            return;
        }
        const Waiting next = waiting_.front();
        waiting_.pop_front();
        if (!window || !window->isVisible())
            continue; // the field is gone: what it had to tell is past
        platform::Notice& notice = result ? result_ : field_;
        attach(notice, window);
        notice.announce(next.text);
        // The quiet second starts now, and quietOver speaks the next waiting entry when it ends.
        quiet_.setEnabled(true);
        if (onAnnounce)
            onAnnounce(notice);
        return;
    }
}

void Announcer::quietOver()
{
    // Stopped first, so if sayNext finds only entries whose window is gone, the queue goes idle
    // and the next queue call speaks at once.
    quiet_.setEnabled(false);
    if (!waiting_.empty())
        sayNext();
}

} // namespace a11y
