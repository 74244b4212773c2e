"""What Orca itself says as a blind user goes through a Quillet window by keys alone: a row that
continues a character says what it continues, hex reads digit by digit, Left and Right read a
cell with its column's heading; Tab reaches each count under the list, each read with its number
and kind, then the character-set popup, read with its label and its value, and each new choice
in it with how many rows in view it changed; F3 from the list reads the row it found; the find
bar's status is said once, with where it found after wrapping; Go to reads as "Go to position"
and says where it went; Enter on a count finds once; Alt alone reaches the menu bar, whose items
are read with their shortcuts, and whose mnemonics lead to the item; a file that cannot be opened
is told once.
What Orca says comes from its debug log, which orca-launcher.py writes line by line. Run by
orca.sh, which provides the display, the buses and speech.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

# A word, "é" in UTF-8 (rows 6 and 7), a continuation byte without a lead byte (row 8), a newline.
CONTENT = b"abcdef\xc3\xa9\x80\n"
NAME = "word list.txt"
ROW_3 = ["3.", "100.", "hex 6 4.", "d."]
ROW_6 = ["6.", "195.", "hex C 3.", "é.", "code point E 9."]

# (keys, said in this order, said exactly once, never said). "type" keys are typed as text; a
# "tap" is released at once, before Orca has answered for the press of Alt.
STEPS = [
    (["Down"] * 8, ["7.", "169.", "hex A 9.", "continuation byte 2 of 2 of U+00E9.",
                    "U+00E9 LATIN SMALL LETTER E WITH ACUTE, lowercase letter, C3 A9."], [], ["⦙⦙"]),
    (["Left"], ["Hex column header hex A 9."], [], []),
    (["Right"], ["Character column header."], [], []),
    (["Right"], ["Codepoint (hex) column header continuation byte 2 of 2 of U+00E9."], [], []),
    (["Tab"], ["1 invalid link."], [], []),
    (["Tab"], ["2 non-ASCII link."], [], []),
    (["Tab"], ["Character Set: combo box.", "UTF-8."], [], []),
    (["Down"], ["UTF-16.", "10 rows in view changed."], [], []),
    (["Up"], ["UTF-8.", "10 rows in view changed."], [], []),
    (["Tab"], ["table with 10 rows 5 columns", "7."], [], []),
    (["ctrl+f"], ["Text in UTF-8 text."], [], ["notification Find status."]),
    (["type", "d"], ["d "], [], []),
    (["Return"], ["Found at 3, line 1:4, wrapped to the start."], ["Found at 3, line 1:4, wrapped to the start."], []),
    (["Escape"], ROW_3, [], []),
    (["Home"], ["0.", "97."], [], []),
    (["F3"], ROW_3, ["Found at 3, line 1:4."], ["notification."]),
    (["F3"], ["Found at 3, line 1:4, wrapped to the start."], ["Found at 3, line 1:4, wrapped to the start."], []),
    (["ctrl+l"], ["Go to position text."], [], ["notification Find status."]),
    (["type", "6"], ["6 "], [], []),
    (["Return"], ["Moved to 6."], ["Moved to 6."], []),
    (["Escape"], ROW_6, [], []),
    (["tap", "alt"], ["File."], [], ["word list.txt."]),
    (["Down"], ["Open... Ctrl+O."], [], []),
    (["Down"], ["Reload F5."], [], []),
    (["Escape"], ["File."], [], []),
    (["Escape"], ROW_6, [], []),
    (["tap", "alt+e"], ["Copy Ctrl+C."], [], []),
    (["g"], ["Go to position text."], [], []),
    (["Escape"], ROW_6, [], []),
    (["Tab"], ["1 invalid link."], [], []),
    (["Return"], ["Found at 8, line 1:8."], ["Found at 8, line 1:8."], []),
]

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?\s*\{")
program, work = sys.argv[1], sys.argv[2]
log = os.path.join(work, "orca.log")


def spoken():
    """Everything Orca has said so far, an utterance a line."""
    try:
        with open(log, encoding="utf-8", errors="replace") as lines:
            return [found.group(1) for found in map(SPOKEN.search, lines) if found]
    except FileNotFoundError:
        return []


def said_in_order(said, expected):
    rest = iter(said)
    return all(any(phrase == utterance for utterance in rest) for phrase in expected)


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def quiet(seconds=1.0, longest=15):
    """Waits until Orca has said nothing new for `seconds`, so that a repeat would be heard."""
    end = time.monotonic() + longest
    count, since = len(spoken()), time.monotonic()
    while time.monotonic() < end and time.monotonic() - since < seconds:
        time.sleep(0.1)
        if len(spoken()) != count:
            count, since = len(spoken()), time.monotonic()


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, timeout=60, capture_output=True,
                          text=True).stdout


def press(keys):
    if keys[0] == "type":
        command = ["type", "--delay", "80", keys[1]]
    elif keys[0] == "tap":
        command = ["key", "--delay", "0", keys[1]]
    else:
        command = ["key", "--delay", "80"] + keys
    subprocess.run(["xdotool"] + command, check=True)


def stop(process):
    process.terminate()
    try:
        process.wait(30)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def run_steps():
    failures = []
    for keys, in_order, once, never in STEPS:
        mark = len(spoken())
        press(keys)
        # Generous: the machine may be busy, and Orca answers every key before the program sees it.
        wait_for(lambda: said_in_order(spoken()[mark:], in_order), 30)
        if once or never:
            quiet()
        said = spoken()[mark:]
        what = f"after {' '.join(keys)}, Orca said {said}"
        if not said_in_order(said, in_order):
            failures.append(f"{what}, not {in_order}")
        failures += [f"{what}: {phrase!r} not once" for phrase in once if said.count(phrase) != 1]
        failures += [f"{what}: {phrase!r}" for phrase in never if phrase in said]
    return failures


def missing_file_alert():
    """A file that cannot be opened is told by an alert, its detail read once."""
    mark = len(spoken())
    missing = subprocess.Popen([program, os.path.join(work, "gone.txt")])
    try:
        wait_for(lambda: "alert Error accessing file." in spoken()[mark:], 30)
        quiet()
        said = spoken()[mark:]
        detail = "gone.txt — No such file or directory."
        if said.count("alert Error accessing file.") != 1 or said.count(detail) != 1:
            return [f"for a missing file, Orca said {said}"]
        return []
    finally:
        stop(missing)


def on_accessibility_bus(pid):
    """Whether the program of `pid` has joined the accessibility bus with its window."""
    desktop = pyatspi.Registry.getDesktop(0)
    return any(app is not None and app.get_process_id() == pid and app.childCount > 0
               for app in desktop)


def main():
    path = os.path.join(work, NAME)
    with open(path, "wb") as file:
        file.write(CONTENT)
    # The program starts first: a Qt program that starts beside a busy Orca may miss which events
    # Orca listens to, and then tells it nothing. Orca, started after, finds the active window
    # and reads what has the focus, as it does for the desktop it starts on.
    quillet = subprocess.Popen([program, path])
    orca = None
    try:
        window = xdotool("search", "--sync", "--onlyvisible", "--pid", str(quillet.pid), "--name",
                         NAME).split()[0]
        xdotool("windowactivate", "--sync", window)
        if not wait_for(lambda: on_accessibility_bus(quillet.pid), 60):
            print("the program never joined the accessibility bus")
            return 1
        with open(os.path.join(work, "orca.out"), "w") as out:
            orca = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__),
                                     "orca-launcher.py"), log, os.path.join(work, "orca")],
                                    stdout=out, stderr=subprocess.STDOUT)
        if not wait_for(lambda: "Screen reader on." in spoken() or orca.poll() is not None, 120) \
                or orca.poll() is not None:
            with open(os.path.join(work, "orca.out")) as out:
                print(f"skipped: Orca did not start: {out.read()[-2000:]}")
            return 77
        # The list has the keys: Orca reads the table.
        if not wait_for(lambda: any(said.startswith("table with 10 rows 5 columns")
                                    for said in spoken()), 60):
            print(f"Orca never read the window; it said {spoken()}; its log ends:")
            with open(log, encoding="utf-8", errors="replace") as lines:
                print("".join(lines.readlines()[-60:]))
            return 1
        quiet()
        failures = run_steps() + missing_file_alert()
    finally:
        for process in (quillet, orca):
            if process is not None:
                stop(process)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


sys.exit(main())
