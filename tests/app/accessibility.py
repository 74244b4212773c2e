"""What a screen reader finds in a Quillet window, through AT-SPI: the list as a table named after
its file, with the columns' headings and a row per byte; the keys move the selection, and the
focus follows to the selected row's character cell, whose text is the character and whose
description tells what it is. Run by accessibility.sh, which provides the display and the buses.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

HEADINGS = ["Position", "Decimal", "Hex", "Character", "Codepoint (hex)"]
# Row 6 of the file: the first byte of "é".
SELECTED_ROW = 6
ROW_CELLS = ["6", "195", "C3", "é", "E9"]
DESCRIPTION = "U+00E9 LATIN SMALL LETTER E WITH ACUTE · lowercase letter · C3 A9"

program, path = sys.argv[1], sys.argv[2]
failures = []
focused = []  # (name, description, role) of each object that took the focus


def check(condition, message):
    if not condition:
        failures.append(message)


def find_table(accessible, depth=0):
    """The first table below `accessible`; a table's cells are not searched."""
    if accessible is None or depth > 12:
        return None
    if accessible.getRole() == pyatspi.ROLE_TABLE:
        return accessible
    for child in accessible:
        found = find_table(child, depth + 1)
        if found is not None:
            return found
    return None


def program_table():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Quillet":
            return find_table(application)
    return None


def on_focus(event):
    if event.detail1 == 1:
        source = event.source
        focused.append((source.name, source.description, source.getRole()))


def wait_for(condition, seconds):
    """Runs the event loop until `condition()` holds or `seconds` have passed."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    return None


def check_table(table):
    check(table.name == os.path.basename(path), f"the table is named {table.name!r}")
    cells = table.queryTable()
    check(cells.nColumns == len(HEADINGS), f"the table has {cells.nColumns} columns")
    headings = [cells.getColumnDescription(column) for column in range(cells.nColumns)]
    check(headings == HEADINGS, f"the headings are {headings}")
    size = os.path.getsize(path)
    check(cells.nRows == size, f"the table has {cells.nRows} rows for {size} bytes")


def check_selected_row(table):
    cells = table.queryTable()
    selected = list(cells.getSelectedRows())
    check(selected == [SELECTED_ROW], f"the selected rows are {selected}")
    texts = [cells.getAccessibleAt(SELECTED_ROW, column).name for column in range(len(HEADINGS))]
    check(texts == ROW_CELLS, f"the selected row reads {texts}")


def main():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    quillet = subprocess.Popen([program, path])
    try:
        table = wait_for(program_table, 20)
        if table is None:
            print("no table found through AT-SPI")
            return 1
        check_table(table)
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                 str(quillet.pid), "--name", "."],
                                capture_output=True, text=True, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        # The first Down selects the first row; each other one the next.
        subprocess.run(["xdotool", "key", "--delay", "50"] + ["Down"] * (SELECTED_ROW + 1),
                       check=True)
        cell = wait_for(lambda: next((f for f in focused if f[0] == ROW_CELLS[3]), None), 10)
        if cell is None:
            failures.append(f"no cell reading {ROW_CELLS[3]!r} took the focus; focused: {focused}")
        else:
            check(cell[2] == pyatspi.ROLE_TABLE_CELL, f"the focused object is a {cell[2]}")
            check(cell[1] == DESCRIPTION, f"the focused cell's description is {cell[1]!r}")
        check_selected_row(table)
    finally:
        quillet.terminate()
        quillet.wait(10)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


sys.exit(main())
