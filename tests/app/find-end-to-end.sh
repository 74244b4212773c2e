#!/usr/bin/env bash
# Finds the three invalid bytes of a generated 200 MB CSV export by the keyboard alone, as a user
# would: the real program under a virtual X display, Ctrl+F, the popup of what to look for,
# Enter, then F3 (Find Next) from the list; each found byte is copied with Ctrl+C and its
# position read from the clipboard.
set -euo pipefail
program=$1
work=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

# 209,715,241 bytes of well-formed rows, with a stray FF, a lead byte cut short by the ASCII
# byte after it, and a continuation byte without a lead byte.
export="$work/export.csv"
yes '20240131,ACME Corp,1234.50,shipped' | head -c 209715241 > "$export" || true
bad=(1000003 104857611 209715200)
printf '\xff' | dd of="$export" bs=1 seek="${bad[0]}" conv=notrunc status=none
printf '\xc3' | dd of="$export" bs=1 seek="${bad[1]}" conv=notrunc status=none
printf '\x80' | dd of="$export" bs=1 seek="${bad[2]}" conv=notrunc status=none

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb

"$program" "$export" &
pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^export.csv$' 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window for export.csv"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"

keys() { xdotool key --clearmodifiers --delay 50 "$@"; }

# The position on the clipboard's first line once Ctrl+C copied the selection; the search runs
# in the background, so this asks again until the position is not the one before.
copied_after() {  # $1: the position copied before
  local position=
  for _ in $(seq 100); do
    sleep 0.2
    keys ctrl+c
    position=$(xclip -o -selection clipboard 2>/dev/null | head -1 | cut -f1) || true
    [ -n "$position" ] && [ "$position" != "$1" ] && break
  done
  echo "$position"
}

# The read of the file takes a moment: Enter only finds once it is done, so the first search is
# asked until it has found something.
found=
for _ in $(seq 30); do
  keys ctrl+f shift+Tab Home Down Down Down Down Down Return
  sleep 1
  keys Escape
  keys ctrl+c
  found=$(xclip -o -selection clipboard 2>/dev/null | head -1 | cut -f1) || true
  [ -n "$found" ] && break
done
[ "$found" = "${bad[0]}" ] || { echo "Enter found ${found:-nothing}, not ${bad[0]}"; exit 1; }

for expected in "${bad[1]}" "${bad[2]}" "${bad[0]}"; do
  keys F3
  next=$(copied_after "$found")
  [ "$next" = "$expected" ] || { echo "F3 found ${next:-nothing} after $found, not $expected"; exit 1; }
  found=$next
done
# The whole line, as quillet-dump prints it: the byte wraps around to the first.
line=$(xclip -o -selection clipboard)
[ "$line" = "$(printf '%s\t255\tFF\t\xef\xbf\xbd\tFFFD' "${bad[0]}")" ] || { echo "copied: $line"; exit 1; }
keys ctrl+q
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the program did not end after Ctrl+Q"; exit 1; fi
wait "$pid"
