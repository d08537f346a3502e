# SPDX-License-Identifier: MIT
"""Uses pwyDemo as a screen reader does, over the AT-SPI accessibility bus.

Creates a calendar with the demo's button, finds the view's radio buttons as radio buttons of
one group, presses each title-bar button through its AT-SPI action in both views, finds the
calendar grid as a table, reads the selected day's name and states, presses Right on the real
keyboard and hears the focus move to the next day, tabs out of the grid and back and hears the
focus go to the grid and then to the selected day alone, and checks the view through a radio
button's action. Then the same demo under German with a date picker's keys: each title-bar
button pressed through its action, and the days, headings, weeks and the neighbouring months'
days in German. Run by DemoAccessibility.sh, which provides the X server and the buses and names
the demo; the demo runs in the C locale, so dates read as "Tuesday, 15 December 2026".
"""

import datetime
import functools
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
TIMEOUT = 10  # seconds that any one thing may take to appear

focus_events = []


DAYS_DE = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
MONTHS_DE = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
             "September", "Oktober", "November", "Dezember"]


def german_long_date(day):
    return f"{DAYS_DE[day.weekday()]}, {day.day}. {MONTHS_DE[day.month - 1]} {day.year:04d}"


def german_title(day):
    return f"{MONTHS_DE[day.month - 1]} {day.year}"


def long_date(day):
    return f"{DAYS[day.weekday()]}, {day.day} {MONTHS[day.month - 1]} {day.year:04d}"


def title(day):
    return f"{MONTHS[day.month - 1]} {day.year}"


def next_month(day):
    """The date the next-month button selects: the same day, or the month's last."""
    year, month = (day.year + 1, 1) if day.month == 12 else (day.year, day.month + 1)
    for d in (day.day, 30, 29, 28):
        try:
            return datetime.date(year, month, d)
        except ValueError:
            continue
    raise AssertionError("no such month")


def pump():
    """Lets the bus deliver what waits: events reach their listeners only from here."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe):
    """What probe returns once it is true, asking again while the tree is still changing."""
    deadline = time.monotonic() + TIMEOUT
    last_error = None
    while time.monotonic() < deadline:
        pump()
        try:
            result = probe()
            if result:
                return result
        except Exception as error:  # objects come and go while the demo works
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


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def selected_cell(table):
    grid = table.queryTable()
    for row in range(grid.nRows):
        for col in range(grid.nColumns):
            cell = grid.getAccessibleAt(row, col)
            if cell.getState().contains(pyatspi.STATE_SELECTED):
                return cell
    return None


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    assert "Press" in names, f"{button.name} offers {names}"
    action.doAction(names.index("Press"))


def checked(accessible):
    return "checked" in states(accessible)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def title_button(panel, name):
    return wait_for(f"the {name} button", lambda: find(
        panel, role_is(pyatspi.ROLE_PUSH_BUTTON, name)))


def shows(panel, what, name):
    """Waits until the calendar's title is name."""
    wait_for(what, lambda: panel.name == name)
    print(f"     {what}: {panel.name!r}")
    return True


def on_focus(event):
    if event.detail1:
        focus_events.append((event.source.getRole(), event.source.name))


def check(what, condition):
    print(("ok   " if condition else "FAIL ") + what)
    return condition


def start_with_a_calendar(demo, *args, **env):
    """Starts the demo and creates a calendar with its button: the window and the grid."""
    demo.start(*args, **env)
    frame = wait_for("the demo's window", lambda: demo.window())
    press(wait_for("the create button", lambda: find(
        frame, role_is(pyatspi.ROLE_PUSH_BUTTON, "Create Calendar"))))
    table = wait_for("the calendar grid as a table", lambda: find(
        frame, role_is(pyatspi.ROLE_TABLE)))
    return frame, table


def main(demo):
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    frame, table = start_with_a_calendar(demo)
    panel = table.parent
    today = datetime.date.today()
    ok = check("the calendar is a panel named by its title, the year",
               panel.getRole() == pyatspi.ROLE_PANEL and panel.name == str(today.year))

    button = functools.partial(title_button, panel)
    titled = functools.partial(shows, panel)

    # The view's choices: radio buttons side by side in their group box, as the view is.
    month_view, year_view = (wait_for(f"the {name} radio button", lambda name=name: find(
        frame, role_is(pyatspi.ROLE_RADIO_BUTTON, name))) for name in ("Month view", "Year view"))
    group = year_view.parent
    ok &= check("the view's choices are radio buttons side by side in the Style group",
                month_view.parent == group and group.getRole() == pyatspi.ROLE_PANEL
                and group.name.strip() == "Style")
    ok &= check("the year view's radio button is checked",
                wait_for("the checked radio button", lambda: checked(year_view))
                and not checked(month_view))

    # Each title-bar button does its work when a screen reader presses it, in either view.
    press(button("next year"))
    ok &= check("next year, pressed", titled("after next year", str(today.year + 1)))
    press(button("previous year"))
    ok &= check("previous year, pressed", titled("after previous year", str(today.year)))
    press(button("switch to the month view"))
    ok &= check("switch to the month view, pressed", titled("the month view", title(today)))
    ok &= check("the month view's radio button follows the view",
                wait_for("the checked radio button", lambda: checked(month_view))
                and not checked(year_view))

    grid = table.queryTable()
    ok &= check("the month view is a table of 7 rows and 8 columns",
                (grid.nRows, grid.nColumns) == (7, 8))
    ok &= check("day columns are headed by full day names",
                grid.getColumnHeader(1).name == "Sunday")
    ok &= check("week rows are headed by their week",
                grid.getRowHeader(1).name.startswith("week "))

    cell = wait_for("a selected day", lambda: selected_cell(table))
    print(f"     selected: {cell.name!r} ({cell.description})")
    ok &= check("the selected day says its full date", cell.name == long_date(today))
    ok &= check("today and the week are in its description",
                cell.description.startswith("today, week "))
    ok &= check("it is selectable and selected", {"selectable", "selected"} <= states(cell))

    # Real input: a click on the day gives the grid the focus, then the Right key.
    box = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True)
    wait_for("the focus on the selected day", lambda: "focused" in states(selected_cell(table)))
    focus_events.clear()
    key("Right")
    tomorrow = today + datetime.timedelta(days=1)
    cell = wait_for("the next day selected", lambda: (
        (c := selected_cell(table)) and c.name == long_date(tomorrow) and c))
    print(f"     after Right: {cell.name!r}")
    ok &= check("the next day has the focus", "focused" in states(cell))
    wait_for("the focus event of the next day", lambda: focus_events)
    ok &= check("a screen reader heard the focus move to it",
                (pyatspi.ROLE_TABLE_CELL, long_date(tomorrow)) in focus_events)

    # Out of the grid with Tab and back with Shift+Tab: the focus goes to the selected day.
    key("Tab")
    wait_for("the focus to leave the grid", lambda: "focused" not in states(selected_cell(table)))
    focus_events.clear()
    key("shift+Tab")
    wait_for("the focus back on the selected day",
             lambda: focus_events and focus_events[-1][0] == pyatspi.ROLE_TABLE_CELL)
    print(f"     focus heard on Shift+Tab: {focus_events}")
    cells = [name for role, name in focus_events if role == pyatspi.ROLE_TABLE_CELL]
    ok &= check("Shift+Tab into the grid: the focus goes to the selected day and no other cell",
                cells == [long_date(tomorrow)]
                and {"focused", "selected"} <= states(selected_cell(table)))
    # The grid's own focus comes first, and the day is the first thing inside it to take the
    # focus: what a screen reader announces on entering is that day.
    grid_events = [role for role, _ in focus_events
                   if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL)]
    ok &= check("the grid takes the focus, then its selected day, before any other cell",
                grid_events == [pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL])

    press(button("next month"))
    later = next_month(tomorrow)
    titled("after next month", title(later))
    ok &= check("the same day of that month is selected",
                wait_for("the new selection", lambda: selected_cell(table)).name == long_date(later))
    press(button("previous month"))
    ok &= check("previous month, pressed", titled("after previous month", title(tomorrow)))

    # The year view's radio button, pressed as a screen reader does, switches the view.
    press(year_view)
    ok &= check("the year view's radio button, pressed, shows the year view",
                titled("after the year view's radio button", str(tomorrow.year))
                and checked(year_view) and not checked(month_view))
    press(button("switch to the month view"))
    ok &= check("and the title button brings the month view back",
                titled("the month view again", title(tomorrow)))
    demo.stop()
    ok &= german_date_picker(demo)
    return 0 if ok else 1


def german_date_picker(demo):
    """The demo in German with a date picker's keys: the calendar's words are German, and
    each title-bar button does its work when pressed, in this keyboard mode too."""
    print("     the demo under de_DE.UTF-8, --keyboard-mode=kmDatePicker")
    frame, table = start_with_a_calendar(demo, "--keyboard-mode=kmDatePicker",
                                         LC_ALL="de_DE.UTF-8")
    panel = table.parent
    button = functools.partial(title_button, panel)
    titled = functools.partial(shows, panel)
    today = datetime.date.today()
    ok = check("the panel is named by the year", titled("the year view", str(today.year)))
    press(button("nächstes Jahr"))
    ok &= check("nächstes Jahr, pressed", titled("after nächstes Jahr", str(today.year + 1)))
    press(button("vorheriges Jahr"))
    ok &= check("vorheriges Jahr, pressed", titled("after vorheriges Jahr", str(today.year)))
    press(button("zur Monatsansicht wechseln"))
    ok &= check("zur Monatsansicht wechseln, pressed",
                titled("the month view", german_title(today)))
    later = next_month(today)
    press(button("nächster Monat"))
    ok &= check("nächster Monat, pressed", titled("after nächster Monat", german_title(later)))
    press(button("vorheriger Monat"))
    ok &= check("vorheriger Monat, pressed", titled("after vorheriger Monat", german_title(today)))
    cell = wait_for("a selected day", lambda: selected_cell(table))
    print(f"     selected: {cell.name!r} ({cell.description})")
    ok &= check("the selected day says its date in German",
                cell.name == german_long_date(today)
                and cell.description.startswith("heute, Woche "))
    grid = table.queryTable()
    headings = [grid.getColumnHeader(col).name for col in range(1, grid.nColumns)]
    weeks = [grid.getRowHeader(row).name for row in range(1, grid.nRows)]
    print(f"     headings: {headings}, weeks: {weeks}")
    ok &= check("the columns are headed by German day names, the rows by \"Woche\"",
                sorted(headings) == sorted(DAYS_DE)
                and all(re.fullmatch(r"Woche \d{1,2}", week) for week in weeks))
    # Six weeks always hold days of a neighbouring month; each says which, in German.
    others = [(c.name, c.description) for c in (
        grid.getAccessibleAt(row, col)
        for row in range(1, grid.nRows) for col in range(1, grid.nColumns))
        if not c.name.endswith(f" {MONTHS_DE[today.month - 1]} {today.year}")]
    print(f"     a day of another month: {others[0]}")
    ok &= check("days of the months before and after say so in German",
                others and all(re.search(r"\bim (vorherigen|nächsten) Monat\b", description)
                               for _, description in others))
    press(button("zur Jahresansicht wechseln"))
    ok &= check("zur Jahresansicht wechseln, pressed", titled("the year view", str(today.year)))
    return ok


class Demo:
    """The demo program, started once the test listens and ended with it."""

    def __init__(self, program, log):
        self.program, self.log, self.process = program, log, None

    def start(self, *args, **env):
        with open(self.log, "a") as log:
            self.process = subprocess.Popen([self.program, *args], stdout=log, stderr=log,
                                            env=dict(os.environ, **env))

    def window(self):
        """The demo's window, of this process."""
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return find(app, role_is(pyatspi.ROLE_FRAME, "Wyntra Calendar demo"))
        return None

    def stop(self):
        if self.process:
            self.process.kill()
            self.process.wait()
            self.process = None


if __name__ == "__main__":
    demo = Demo(sys.argv[1], sys.argv[2])
    try:
        sys.exit(main(demo))
    except AssertionError as error:
        print(f"FAIL {error}")
        sys.exit(1)
    finally:
        demo.stop()
