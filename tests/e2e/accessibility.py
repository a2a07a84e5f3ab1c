# SPDX-FileCopyrightText: 2026 Orvandel
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game as a screen reader meets it, over AT-SPI on the session bus this runs on.

Starts the game with Qt's accessibility bridge on, reads the names of the buttons of the start
screen, the mode select and the result window, plays a short Custom Rules game (13 balls, 8
seconds, fast), reads the score and time texts during it, and waits for the notifications a
reader speaks: the countdown, a point and the result. Drives the game through AT-SPI actions
and text, as a reader's user would.

Usage: accessibility.py GAME ARTEFACT_DIR (DISPLAY and XDG_CONFIG_HOME set by the caller)
Exits 0 when every check held, 1 otherwise.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

GAME, ART = sys.argv[1], sys.argv[2]
START = time.monotonic()
failures = 0
step = 0
heard = []  # (seconds, text) of each notification as it showed


def elapsed():
    return f"{time.monotonic() - START:.1f}"


def shot(name):
    global step
    step += 1
    path = os.path.join(ART, f"{step:02d}-{name}.png")
    subprocess.run(["import", "-window", "root", path], stderr=subprocess.DEVNULL, check=False)
    return path


def check(what, ok):
    global failures
    if ok:
        print(f"ok: {what}", flush=True)
    else:
        failures += 1
        print(f"FAIL [accessibility, {elapsed()} s]: {what}\n  screenshot: {shot('FAIL')}",
              file=sys.stderr, flush=True)


def fail(what):
    check(what, False)
    sys.exit(1)


def pump(seconds):
    """Lets AT-SPI events in for a while."""
    context = GLib.MainContext.default()
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, find, seconds=5.0):
    until = time.monotonic() + seconds
    while True:
        try:
            found = find()
        except Exception:  # an object that went away while read: read again
            found = None
        if found:
            return found
        if time.monotonic() > until:
            fail(f"{what} within {seconds:g} s")
        pump(0.05)


def text_of(acc):
    """A control's words as read now: its text if it has one (never kept), else its name."""
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return acc.name


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Vurod Bopple":
            return app
    return None


def window(app, has):
    """The shown window with a child of this role and name."""
    for frame in app:
        if frame is None or not showing(frame):
            continue
        for child in frame:
            if child is not None and (child.getRoleName(), child.name) == has:
                return frame
    return None


def children(frame, role):
    return [c for c in frame if c is not None and c.getRoleName() == role]


def descendants(acc, role):
    found = []
    for child in acc:
        if child is not None:
            if child.getRoleName() == role:
                found.append(child)
            found += descendants(child, role)
    return found


def button_names(frame):
    return sorted(c.name for c in children(frame, "push button"))


def press(frame, role, name):
    for child in descendants(frame, role):
        if child.name == name:
            action = child.queryAction()
            for i in range(action.nActions):
                if action.getName(i) in ("Press", "press", "Toggle", "toggle", "click"):
                    action.doAction(i)
                    return
            action.doAction(0)
            return
    fail(f"no {role} named '{name}'")


def on_showing(event):
    if event.detail1 != 1:
        return
    try:
        if event.source.getRoleName() == "notification":
            heard.append((time.monotonic() - START, text_of(event.source)))
            print(f"  heard at {elapsed()} s: {heard[-1][1]}", flush=True)
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")

env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
for unset in ("QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",
              "QT_SCALE_FACTOR"):
    env.pop(unset, None)
with open(os.path.join(ART, "game.log"), "w") as log:
    game = subprocess.Popen([GAME], env=env, stdout=log, stderr=subprocess.STDOUT)

try:
    app = wait_for("the game on the accessibility bus", application, 10)

    # The start screen.
    start = wait_for("the start screen", lambda: window(app, ("push button", "Play")))
    shot("start")
    check(f"the start screen is named 'Vurod Bopple' (it is '{start.name}')",
          start.name == "Vurod Bopple")
    names = button_names(start)
    check(f"start screen buttons: {names}",
          names == sorted(["Play", "Quit", "How to Play", "About", "Options", "Network",
                           "Open Replay..."]))

    # The mode select: two buttons and the four pictures, which act as buttons.
    press(start, "push button", "Play")
    modes = wait_for("the mode select", lambda: window(app, ("push button", "Custom Rules")))
    shot("modes")
    names = button_names(modes)
    check(f"mode select buttons: {names}",
          names == sorted(["Classic Bopple", "Vurod Bopple", "Party Bopple", "Bounce Bopple",
                           "Custom Rules", "Exit"]))

    # A short game: every ball, eight seconds (three of them the countdown), fast.
    press(modes, "push button", "Custom Rules")
    custom = wait_for("Custom Rules", lambda: window(app, ("push button", "OK")))
    check(f"the dialog is named 'Custom Rules' (it is '{custom.name}')",
          custom.name == "Custom Rules")
    boxes = {c.name: c for c in children(custom, "text")}
    check(f"Custom Rules text boxes by their labels: {sorted(boxes)}",
          {"Number of Balls", "Time Limit (seconds)"} <= set(boxes))
    boxes["Number of Balls"].queryEditableText().setTextContents("13")
    boxes["Time Limit (seconds)"].queryEditableText().setTextContents("8")
    press(custom, "radio button", "Fast")
    shot("custom")
    press(custom, "push button", "OK")

    # The playfield: the score of each player and the time left, read at any time.
    def field_texts():
        for frame in app:
            if frame is None or not showing(frame):
                continue
            texts = [text_of(c) for c in children(frame, "label")]
            scores = [t for t in texts if re.fullmatch(r"Player [12] score: \d+", t)]
            times = [t for t in texts if re.fullmatch(r"Time left: -?\d+", t)]
            if len(scores) == 2 and times:
                return texts
        return None

    texts = wait_for("the playfield's score and time texts", field_texts)
    shot("field")
    print(f"  playfield texts: {texts}")
    first_time = next(t for t in texts if t.startswith("Time left"))
    pump(1.2)
    later = wait_for("the playfield's texts again", field_texts)
    later_time = next(t for t in later if t.startswith("Time left"))
    check(f"the time left is read as it is now ({first_time}, then {later_time})",
          first_time != later_time)

    # The countdown, a point and the result, as notifications.
    wait_for("the result window", lambda: window(app, ("push button", "Play Again!")), 15)
    pump(1.5)  # the result may wait for the second after the last point
    result = window(app, ("push button", "Play Again!"))
    shot("result")
    said = [text for _, text in heard]
    print(f"  heard: {said}")
    check("the countdown is announced: 3, 2, 1",
          [t for t in said if t in ("3", "2", "1")][:3] == ["3", "2", "1"])
    points = [t for t in said
              if re.fullmatch(r"Player [12] scores, \d+ to \d+|\d+ points scored, \d+ to \d+", t)]
    check(f"a point is announced ({points[:1]})", bool(points))
    results = [t for t in said if re.fullmatch(r"(Player [12] Wins!|Tie Game!) \d+ to \d+", t)]
    check(f"the result is announced ({results})", len(results) == 1)
    times = [at for at, _ in heard]
    gaps = [round(b - a, 2) for a, b in zip(times, times[1:])]
    check(f"at most one announcement a second (gaps {gaps})", all(g >= 0.9 for g in gaps))
    names = button_names(result)
    check(f"result window buttons: {names}",
          names == sorted(["Play Again!", "Exit", "Watch Replay"]))
    labels = [text_of(c) for c in children(result, "label")]
    check(f"the result window's text is read ({labels})",
          bool(results) and any(results[0].startswith(t) for t in labels if t))

    # Out: Exit, then Quit.
    press(result, "push button", "Exit")
    start = wait_for("the start screen again", lambda: window(app, ("push button", "Quit")))
    press(start, "push button", "Quit")
    try:
        status = game.wait(5)
        check(f"the game ended with status 0 (it was {status})", status == 0)
    except subprocess.TimeoutExpired:
        fail("the game still runs 5 s after Quit")
finally:
    if game.poll() is None:
        game.kill()
        game.wait()

sys.exit(1 if failures else 0)
