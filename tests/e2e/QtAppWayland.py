# SPDX-License-Identifier: MIT
"""The qt-app example under Wayland: it starts, paints and answers.

Starts the example (its standard output in qt-app.out), waits for its window on the
accessibility bus and for its first line (the date field with today's date), takes a
screenshot of the compositor and finds the calendar's selected day in it (the palette's
highlight), then presses the calendar's "next month" button through its AT-SPI action: the
calendar's title names the next month, and the date field does not change, as the arrows of
QCalendarWidget show another month without selecting a day. Run by QtAppWayland.sh inside a
headless Weston and a private accessibility bus; the example runs in the C locale.
"""

import datetime
import glob
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
TIMEOUT = 10  # seconds that any one thing may take to appear


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe):
    deadline = time.monotonic() + TIMEOUT
    last_error = None
    while time.monotonic() < deadline:
        pump()
        try:
            result = probe()
            if result:
                return result
        except Exception as error:  # objects come and go while the example starts
            last_error = error
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}" + (f" ({last_error})" if last_error else ""))


def find(root, predicate):
    if predicate(root):
        return root
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        found = child is not None and find(child, predicate)
        if found:
            return found
    return None


def role_is(role, name=None):
    return lambda a: a.getRole() == role and (name is None or a.name == name)


def title(year, month):
    return f"{MONTHS[month - 1]} {year}"


def check(what, condition):
    print(("ok   " if condition else "FAIL ") + what)
    return condition


def saturated_block(path):
    """The bounding box ("WxH+X+Y") of the solid blocks of a saturated colour in a screenshot,
    thin strokes dropped (as QtAppEndToEnd.sh finds the selected day); "0x0+0+0" for none."""
    return subprocess.run(
        ["convert", path, "-colorspace", "HSL", "-channel", "G", "-separate", "+channel",
         "-threshold", "35%", "-morphology", "Open", "Square:3", "-format", "%@", "info:"],
        check=True, capture_output=True, text=True).stdout.strip()


def lines(path):
    with open(path) as f:
        return f.read().splitlines()


def main(program, logs):
    out = os.path.join(logs, "qt-app.out")
    with open(out, "w") as stdout, open(os.path.join(logs, "qt-app.err"), "w") as stderr:
        process = subprocess.Popen([program], stdout=stdout, stderr=stderr)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        frame = wait_for("the example's window", lambda: find(
            desktop, role_is(pyatspi.ROLE_FRAME, "Wyntra Calendar in Qt")))
        today = datetime.date.today()
        ok = check("it starts: the field shows today",
                   wait_for("the first line", lambda: lines(out)) == [today.isoformat()])

        for old in glob.glob(os.path.join(logs, "wayland-screenshot-*.png")):
            os.remove(old)
        subprocess.run(["weston-screenshooter"], cwd=logs, check=True, timeout=TIMEOUT)
        shot = glob.glob(os.path.join(logs, "wayland-screenshot-*.png"))
        block = saturated_block(shot[0]) if len(shot) == 1 else "no screenshot"
        ok &= check(f"it paints: the selected day shows in the compositor's screenshot ({block})",
                    block not in ("no screenshot", "0x0+0+0"))

        panel = wait_for("the calendar, named by its title", lambda: find(
            frame, role_is(pyatspi.ROLE_PANEL, title(today.year, today.month))))
        button = find(panel, role_is(pyatspi.ROLE_PUSH_BUTTON, "next month"))
        action = button.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))
        year, month = (today.year + 1, 1) if today.month == 12 else (today.year, today.month + 1)
        wait_for("the next month's title", lambda: panel.name == title(year, month))
        ok &= check(f"it answers: the title names {title(year, month)}", True)
        time.sleep(0.3)
        ok &= check("the selected day stays", lines(out) == [today.isoformat()])
        return 0 if ok else 1
    finally:
        process.kill()
        process.wait()


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1], sys.argv[2]))
    except AssertionError as error:
        print(f"FAIL {error}")
        sys.exit(1)
