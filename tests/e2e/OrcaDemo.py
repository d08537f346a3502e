# SPDX-License-Identifier: MIT
"""Uses pwyDemo with the Orca screen reader and checks what Orca speaks.

Starts Orca, then the demo with a date picker's keys; creates a calendar with the demo's
button and, with the keyboard alone, turns to the settings page, tabs into the view's radio
buttons and checks the month view with an arrow key, goes back into the calendar grid with
Shift+Tab and steps a day (Right), a week (Down) and a month (PageDown); then switches Orca to
reading single cells (Orca+F11), leaves the grid and comes back, switches to the year view
(F4) and steps a month there (Right), reading after each step what Orca spoke from its debug
log, and then what Orca's Where Am I names as the focused cell. Prints the whole transcript
and keeps it in the output dir. Run by OrcaDemo.sh, which provides the X server, the buses and
Orca's settings, in the C locale: the demo selects today, and days read as "Wednesday,
16 December 2026".
"""

import calendar
import datetime
import os
import re
import subprocess
import sys
import time

DAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
WEEK = re.compile(r"\bweek \d{1,2}\b")
DAY = re.compile(rf"\b(?:{'|'.join(DAYS)}), \d{{1,2}} (?:{'|'.join(MONTHS)}) \d{{4}}")
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?\{.*\}$")

# The create button's place on the demo's form, in its client coordinates.
CREATE = (36, 276)

START_TIMEOUT = 30  # seconds for Orca and for the demo to come up
SPEECH_TIMEOUT = 5  # seconds until Orca starts to speak after a step
QUIET = 0.8  # seconds of silence that end an utterance


def long_date(day):
    return f"{DAYS[day.weekday()]}, {day.day} {MONTHS[day.month - 1]} {day.year:04d}"


def title(day):
    return f"{MONTHS[day.month - 1]} {day.year}"


def next_month(day):
    """The date a month step selects: the same day, or the next month's last."""
    year, month = (day.year + 1, 1) if day.month == 12 else (day.year, day.month + 1)
    return datetime.date(year, month, min(day.day, calendar.monthrange(year, month)[1]))


class OrcaLog:
    """What Orca speaks, read from its debug log as it grows."""

    def __init__(self, path):
        self.path, self.offset = path, 0

    def skip(self):
        """Forgets what was spoken so far."""
        self.utterances()

    def utterances(self):
        """What was spoken since the last call: whole lines only."""
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return []
        end = data.rfind(b"\n") + 1
        self.offset += end
        lines = data[:end].decode("utf-8", "replace").splitlines()
        return [m.group(1) for m in map(UTTERANCE.search, lines) if m]

    def listen(self, timeout=SPEECH_TIMEOUT, until=None):
        """What Orca says next, up to a pause of QUIET seconds: with until, the pause counts
        once what was said fulfils it, or once the timeout has passed."""
        said, deadline, last = [], time.monotonic() + timeout, None
        while True:
            new = self.utterances()
            now = time.monotonic()
            if new:
                said += new
                last = now
            complete = until is None or until(said) or now >= deadline
            if last is None and now >= deadline:
                return said
            if last is not None and complete and now - last >= QUIET:
                return said
            time.sleep(0.05)

    def wait_for(self, what, pattern, process):
        """Waits until Orca says something that matches pattern, while process runs."""
        deadline = time.monotonic() + START_TIMEOUT
        while time.monotonic() < deadline and process.poll() is None:
            if any(re.search(pattern, u) for u in self.utterances()):
                return True
            time.sleep(0.1)
        if process.poll() is None:
            raise AssertionError(f"timed out waiting for {what}")
        return False


class Session:
    """Orca and the demo, the steps a user takes and what Orca said after each."""

    def __init__(self, demo, prefs, out):
        self.demo_program, self.prefs, self.out = demo, prefs, out
        self.orca = self.demo = None
        self.log = OrcaLog(os.path.join(out, "orca-debug.log"))
        self.transcript = []
        self.origin = (0, 0)

    def start_orca(self):
        """Starts Orca; while another Orca of this user runs (one per user), waits for it."""
        deadline, waited = time.monotonic() + 60, False
        while True:
            # A log of an earlier run would answer for this one.
            if os.path.exists(self.log.path):
                os.remove(self.log.path)
            self.log.offset = 0
            with open(os.path.join(self.out, "orca.log"), "w") as output:
                self.orca = subprocess.Popen(
                    ["orca", "--user-prefs", self.prefs, "--debug-file", self.log.path],
                    stdout=output, stderr=subprocess.STDOUT)
            if self.log.wait_for("Orca to start", r"^Screen reader on", self.orca):
                return
            with open(os.path.join(self.out, "orca.log")) as output:
                if "already running" not in output.read():
                    raise AssertionError("Orca ended at start-up (see orca.log)")
            if time.monotonic() > deadline:
                raise AssertionError("another Orca of this user still runs")
            if not waited:
                print("another Orca runs for this user; waiting for it to end")
                waited = True
            time.sleep(2)

    def start_demo(self):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        with open(os.path.join(self.out, "demo.log"), "w") as output:
            self.demo = subprocess.Popen([self.demo_program, "--keyboard-mode=kmDatePicker"],
                                         stdout=output, stderr=output, env=env)
        if not self.log.wait_for("Orca to present the demo's window",
                                 r"^Wyntra Calendar demo frame", self.demo):
            raise AssertionError("the demo ended at start-up (see demo.log)")
        window = subprocess.run(["xdotool", "search", "--name", "Wyntra Calendar demo"],
                                check=True, capture_output=True, text=True).stdout.split()[0]
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                  check=True, capture_output=True, text=True).stdout
        values = dict(line.split("=", 1) for line in geometry.split())
        self.origin = (int(values["X"]), int(values["Y"]))

    def stop(self):
        for process in (self.demo, self.orca):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def step(self, what, *xdotool, silent=False, until=None):
        """Does one thing with real input and returns what Orca said about it."""
        self.log.skip()
        subprocess.run(["xdotool", *xdotool], check=True)
        said = self.log.listen(timeout=0.5 if silent else SPEECH_TIMEOUT, until=until)
        self.transcript.append((what, said))
        print(f"> {what}")
        for utterance in said:
            print(f"    {utterance}")
        return said

    def key(self, what, key, until=None):
        return self.step(what, "key", key, until=until)

    def click(self, what, place, silent=False, until=None):
        x, y = self.origin[0] + place[0], self.origin[1] + place[1]
        return self.step(what, "mousemove", str(x), str(y), "click", "1",
                         silent=silent, until=until)

    def focused_cell(self):
        """The cell that has the focus, as Orca's Where Am I (keypad Enter) names it."""
        said = self.key("Where Am I (keypad Enter)", "KP_Enter",
                        until=lambda said: "table cell." in said[:-1])
        return said[said.index("table cell.") + 1] if "table cell." in said[:-1] else ""

    def check(self, what, said, expected, cell=None):
        """Checks what Orca said after a step and, given cell, that the focused cell begins
        with it."""
        ok = expected(said) and (cell is None or self.focused_cell().startswith(cell))
        print(("ok   " if ok else "FAIL ") + what)
        return ok

    def save(self):
        with open(os.path.join(self.out, "orca-transcript.txt"), "w") as file:
            for what, said in self.transcript:
                file.write(f"> {what}\n")
                file.writelines(f"    {utterance}\n" for utterance in said)


def heard(said, text):
    """Whether text was spoken as a whole, alone or within an utterance."""
    return any(re.search(rf"(^|\W){re.escape(text)}($|\W)", u) for u in said)


def days_named(said):
    """The days Orca named in full."""
    return [m.group(0) for u in said for m in DAY.finditer(u)]


def names_day(day):
    """Whether Orca named the day in full, and a week."""
    return lambda said: heard(said, long_date(day)) and any(WEEK.search(u) for u in said)


def names_month(day):
    return lambda said: heard(said, title(day))


def radio_selected(said):
    return any(u.endswith("selected radio button") for u in said)


def main(session):
    session.start_orca()
    session.start_demo()
    day = datetime.date.today()

    session.click("click the create button", CREATE, silent=True)

    # The view's radio buttons with the keyboard alone: the page tabs, the settings page, and
    # Tab into the radio buttons at the checked one (a new calendar shows the year view).
    session.key("Tab: the page tabs", "Tab")
    session.key("Right: the settings page", "Right")
    said = session.key("Tab into the view's radio buttons", "Tab",
                       until=lambda said: heard(said, "radio button"))
    ok = session.check("Tab into the radio buttons: Year view, a selected radio button", said,
                       lambda said: heard(said, "Year view") and radio_selected(said))
    said = session.key("Left: the month view", "Left", until=lambda said: heard(said, "radio button"))
    ok &= session.check("Left: Month view, a selected radio button", said,
                        lambda said: heard(said, "Month view") and radio_selected(said))

    # Back into the calendar grid with Shift+Tab, from wherever the focus is. Orca reads the
    # week of the focused day (its row) and then the focused day's description.
    for tabs in range(1, 9):
        said = session.key(f"Shift+Tab ({tabs})", "shift+Tab")
        if names_day(day)(said):
            break
    ok &= session.check(f"into the calendar: {title(day)}, the week of {long_date(day)}, "
                        "and the day's description",
                        said, lambda said: any(u.startswith(title(day)) for u in said)
                        and names_day(day)(said) and said[-1].startswith("today")
                        and WEEK.search(said[-1]), long_date(day))

    day += datetime.timedelta(days=1)
    said = session.key("Right: a day on", "Right", until=names_day(day))
    ok &= session.check(f"a day step: {long_date(day)} and its week",
                        said, names_day(day), long_date(day))

    day += datetime.timedelta(days=7)
    said = session.key("Down: a week on", "Down", until=names_day(day))
    ok &= session.check(f"a week step: {long_date(day)} and its week",
                        said, names_day(day), long_date(day))

    day = next_month(day)
    said = session.key("PageDown: a month on", "Next", until=names_day(day))
    ok &= session.check(f"a month step: {long_date(day)} and its week",
                        said, names_day(day), long_date(day))

    # Orca reads single cells once told to (Orca+F11): out of the grid and back, the focused
    # day alone.
    said = session.step("Orca+F11: Orca reads single cells", "keydown", "Insert", "key", "F11",
                        "keyup", "Insert", until=lambda said: bool(said))
    ok &= session.check("Orca reads single cells", said, lambda said: heard(said, "Speak cell"))
    session.key("Tab: out of the grid", "Tab")
    said = session.key("Shift+Tab: back into the grid", "shift+Tab", until=names_day(day))
    ok &= session.check(f"back into the grid: {long_date(day)} alone",
                        said, lambda said: names_day(day)(said)
                        and days_named(said) == [long_date(day)], long_date(day))

    said = session.key("F4: the year view", "F4", until=names_month(day))
    ok &= session.check(f"the year view: the selected month, {title(day)}",
                        said, names_month(day), title(day))
    day = next_month(day)
    said = session.key("Right in the year view: a month on", "Right", until=names_month(day))
    ok &= session.check(f"a month step in the year view: {title(day)}",
                        said, names_month(day), title(day))

    if session.demo.poll() is not None:
        print("FAIL the demo ended early")
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    session = Session(*sys.argv[1:4])
    try:
        sys.exit(main(session))
    except AssertionError as error:
        print(f"FAIL {error}")
        sys.exit(1)
    finally:
        session.stop()
        session.save()
        print(f"transcript in {os.path.join(session.out, 'orca-transcript.txt')}")
