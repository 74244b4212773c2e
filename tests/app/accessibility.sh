#!/usr/bin/env bash
# Reads the program as a screen reader does: starts it under a virtual X display in a D-Bus
# session of its own with the accessibility bus, accessibility on, and has accessibility.py find
# the list through AT-SPI, move the selection with the keys and read the focused cell. Skips
# (status 77) where the tools it needs are missing: tools/setup installs them.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
check="AT-SPI check"
missing=()
source "$here/accessibility-session.sh"
start_display_and_bus

# Byte 6 starts an "é" in UTF-8, as the issue's example reads it.
printf 'abcdef\xc3\xa9\n' > "$work/word list.txt"

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 "$here/accessibility.py" "$program" "$work/word list.txt"
