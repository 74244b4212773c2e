"""What a screen reader finds in a Quillet window, through AT-SPI: the list as a table named after
its file, with the columns' headings, a row per byte and the file's size as its description; the
keys move the selection, and the focus follows to the selected row's character cell, whose text
is the character and whose description tells what it is. Tab reaches each count under the list,
each a link of its own, in a line that also tells where the selected row lies, then the
character-set popup, named by its label; Ctrl+O the open dialog; Ctrl+F the find bar,
whose status is a notification shown anew after each search. Menu items give their key
bindings as the desktop's screen readers read them. Run by accessibility.sh, which
provides the display and the buses.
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
ROW_CELLS = ["6", "195", "hex C 3", "é", "code point E 9"]
DESCRIPTION = "U+00E9 LATIN SMALL LETTER E WITH ACUTE, lowercase letter, C3 A9"

# The counts under the list that lead somewhere, in the order Tab reaches them.
COUNTS = ["1 non-ASCII"]
# Where the selected row lies, read with the counts.
PLACE = "line 1, column 7"
# Menu items and their key bindings: mnemonic, the mnemonics that lead there, shortcut.
KEY_BINDINGS = {"File": "<Alt>f;<Alt>f;", "Open...": "o;<Alt>f:o;<Control>o",
                "Find Previous": "v;<Alt>e:v;<Shift>F3"}
# Keys pressed in the find bar with "def" typed and row 6 selected, and what the bar then says.
FIND_STEPS = [(["Return"], "Found at 3, line 1:4, wrapped to the start"),
              (["ctrl+a", "e", "Return"], "Found at 4, line 1:5"),
              (["ctrl+a", "z", "Return"], "Not found")]

program, path = sys.argv[1], sys.argv[2]
failures = []
focused = []  # each object that took the focus
notified = []  # (name, description) of each notification shown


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


def menu_items(accessible, depth=0):
    """The menu items below `accessible`, by name; tables and popups are not searched."""
    if accessible is None or depth > 12:
        return {}
    role = accessible.getRole()
    if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX):
        return {}
    found = {accessible.name: accessible} if role == pyatspi.ROLE_MENU_ITEM else {}
    for child in accessible:
        found.update(menu_items(child, depth + 1))
    return found


def quillet_application():
    return next((application for application in pyatspi.Registry.getDesktop(0)
                 if application is not None and application.name == "Quillet"), None)


def program_table():
    application = quillet_application()
    return find_table(application) if application is not None else None


def on_focus(event):
    if event.detail1 == 1:
        focused.append(event.source)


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


def asked(accessible, question):
    """`question(accessible)`, or None for an object gone since it had the focus."""
    try:
        return question(accessible)
    except GLib.Error:
        return None


def press(keys, what, condition):
    """Has xdotool press `keys` (or do another of its commands) and waits for an object that
    meets `condition` to take the focus."""
    focused.clear()
    command = keys if keys[0] == "windowfocus" else ["key", "--delay", "50"] + keys
    subprocess.run(["xdotool"] + command, check=True)
    found = wait_for(lambda: next((o for o in focused if asked(o, condition)), None), 10)
    if found is None:
        taken = [asked(o, lambda o: (o.getRoleName(), o.name)) for o in focused]
        failures.append(f"after {' '.join(keys)}, no {what} took the focus; focused: {taken}")
    return found


def labels_of(accessible):
    return [relation.getTarget(i).name for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def window_of(accessible):
    while accessible.parent is not None and accessible.parent.getRole() != pyatspi.ROLE_APPLICATION:
        accessible = accessible.parent
    return accessible


def check_table(table):
    check(table.name == os.path.basename(path), f"the table is named {table.name!r}")
    size = os.path.getsize(path)
    check(table.description == f"{size} bytes", f"the table's description is {table.description!r}")
    cells = table.queryTable()
    check(cells.nColumns == len(HEADINGS), f"the table has {cells.nColumns} columns")
    headings = [cells.getColumnDescription(column) for column in range(cells.nColumns)]
    check(headings == HEADINGS, f"the headings are {headings}")
    check(cells.nRows == size, f"the table has {cells.nRows} rows for {size} bytes")


def check_key_bindings():
    items = menu_items(quillet_application())
    for name, binding in KEY_BINDINGS.items():
        item = items.get(name)
        given = item.queryAction().getKeyBinding(0) if item is not None else None
        check(given == binding, f"the menu item {name!r} has the key binding {given!r}")


def check_selected_row(table):
    cells = table.queryTable()
    selected = list(cells.getSelectedRows())
    check(selected == [SELECTED_ROW], f"the selected rows are {selected}")
    texts = [cells.getAccessibleAt(SELECTED_ROW, column).name for column in range(len(HEADINGS))]
    check(texts == ROW_CELLS, f"the selected row reads {texts}")


def check_counts_and_popup():
    """Tab goes from the list to each count under it, then to the popup; Shift+Tab comes back."""
    for count in COUNTS:
        link = press(["Tab"], f"count {count!r}", lambda o, count=count: o.name == count)
        if link is not None:
            check(link.getRole() == pyatspi.ROLE_LINK, f"the count is a {link.getRoleName()}")
            line = link.parent
            check(line.description == " · ".join(["0 invalid"] + COUNTS + [PLACE]),
                  f"the counts' description is {line.description!r}")
    popup = press(["Tab"], "combo box", lambda o: o.getRole() == pyatspi.ROLE_COMBO_BOX)
    if popup is not None:
        check(labels_of(popup) == ["Character Set:"], f"the popup's labels: {labels_of(popup)}")
    for count in reversed(COUNTS):
        press(["shift+Tab"], f"count {count!r}", lambda o, count=count: o.name == count)
    press(["shift+Tab"], "cell", lambda o: o.name == ROW_CELLS[3])


def check_find_bar():
    """Ctrl+F gives the keys to the find bar's field; what each search leads to is shown as a
    notification, which a screen reader speaks as it shows, named by what it is about."""
    field = press(["ctrl+f"], "find field", lambda o: o.getRole() == pyatspi.ROLE_TEXT)
    if field is None:
        return
    check(field.name == "Text in UTF-8", f"the find field is named {field.name!r}")
    subprocess.run(["xdotool", "type", "--delay", "50", "def"], check=True)
    for keys, status in FIND_STEPS:
        notified.clear()
        subprocess.run(["xdotool", "key", "--delay", "50"] + keys, check=True)
        told = wait_for(lambda: ("Find status", status) in notified, 10)
        check(told, f"after {' '.join(keys)}, the notifications were {notified}, "
                    f"not {status!r}")


def on_showing(event):
    if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
        notified.append((event.source.name, event.source.description))


def main():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    quillet = subprocess.Popen([program, path])
    try:
        table = wait_for(program_table, 20)
        if table is None:
            print("no table found through AT-SPI")
            return 1
        check_table(table)
        check_key_bindings()
        def windows():
            return subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                   str(quillet.pid), "--name", "."],
                                  capture_output=True, text=True, check=True).stdout.split()

        window = windows()[0]
        # Without a window manager, a window has the keys only when told so.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        # The first Down selects the first row; each other one the next.
        cell = press(["Down"] * (SELECTED_ROW + 1), f"cell reading {ROW_CELLS[3]!r}",
                     lambda o: o.name == ROW_CELLS[3])
        if cell is not None:
            check(cell.getRole() == pyatspi.ROLE_TABLE_CELL, f"the focused {cell.getRoleName()}")
            check(cell.description == DESCRIPTION,
                  f"the cell's description is {cell.description!r}")
        check_selected_row(table)

        check_counts_and_popup()
        field = press(["ctrl+o"], "field of the open dialog",
                      lambda o: o.getRole() == pyatspi.ROLE_TEXT)
        if field is not None:
            dialog = window_of(field)
            check(dialog.name == "Open", f"the open dialog is named {dialog.name!r}")
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        check(wait_for(lambda: windows() == [window], 10), "Escape left the open dialog open")
        press(["windowfocus", "--sync", window], "cell", lambda o: o.name == ROW_CELLS[3])
        check_find_bar()
    finally:
        quillet.terminate()
        quillet.wait(10)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


sys.exit(main())
