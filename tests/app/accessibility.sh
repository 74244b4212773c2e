#!/usr/bin/env bash
# Reads the program as a screen reader does: starts it under a virtual X display in a D-Bus
# session of its own with the accessibility bus, accessibility on, and has accessibility.py find
# the list through AT-SPI, move the selection with the keys and read the focused cell. Skips
# (status 77) where the tools it needs are missing: tools/setup installs them.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v dbus-run-session >/dev/null || missing+=(dbus)
[ -x "$launcher" ] || missing+=(at-spi2-core)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: the AT-SPI check needs ${missing[*]} (tools/setup installs them)"
  exit 77
fi

# The check runs inside a D-Bus session of its own, so that neither the program nor the check
# meets the desktop's accessibility bus, if there is one.
if [ -z "${QUILLET_IN_TEST_SESSION:-}" ]; then
  exec env QUILLET_IN_TEST_SESSION=1 dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
xvfb= bus=
trap 'kill $bus $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

# Byte 6 starts an "é" in UTF-8, as the issue's example reads it.
printf 'abcdef\xc3\xa9\n' > "$work/word list.txt"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
"$launcher" --launch-immediately &
bus=$!

export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/bin/python3 "$here/accessibility.py" "$program" "$work/word list.txt"
