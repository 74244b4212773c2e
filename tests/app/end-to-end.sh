#!/usr/bin/env bash
# Starts the real program under a virtual X display with two files, closes the front window
# with Ctrl+W, quits with Ctrl+Q, and expects the program to end with status 0. Then starts it
# without files, cancels the open-file dialog it shows, and expects it to end as well. Then
# opens a file whose name is no UTF-8. Last, drags two files onto a window with the display's
# drag and drop (from `drag_source`), pages down in the new window of one, copies the selected
# row and reads it from the clipboard.
set -euo pipefail
program=$1
drag_source=$2
work=$(mktemp -d)
pid= source=
trap 'kill $pid $source 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

printf 'caf\xc3\xa9\n' > "$work/first file.txt"
printf '\xff\xfea\x00' > "$work/second.bin"

# Xvfb picks a free display itself and writes its number once it is ready; -noreset keeps it
# from resetting, and refusing connections a moment, each time the program quits.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb

"$program" "$work/first file.txt" "$work/second.bin" &
pid=$!

wait_for_windows() {  # $1: how many windows of the program must be mapped
  for _ in $(seq 100); do
    [ "$(xdotool search --all --onlyvisible --pid "$pid" --name '.' 2>/dev/null | wc -l)" -eq "$1" ] && return 0
    sleep 0.1
  done
  echo "expected $1 windows; have:"; xdotool search --all --onlyvisible --pid "$pid" --name '.' getwindowname %@ || true
  return 1
}

# Titles are waited for as the windows are: looked for once, right after the windows were
# mapped, one was missed on a loaded machine.
wait_for_title() {  # $1: the title of a mapped window of the program, exactly
  for _ in $(seq 100); do
    xdotool search --all --onlyvisible --pid "$pid" --name '.' getwindowname %@ 2>/dev/null |
      grep -xF -- "$1" >/dev/null && return 0
    sleep 0.1
  done
  echo "no window titled $1; have:"; xdotool search --all --onlyvisible --pid "$pid" --name '.' getwindowname %@ || true
  return 1
}

wait_for_windows 2
for title in "first file.txt" "second.bin"; do wait_for_title "$title"; done

front=$(xdotool search --all --onlyvisible --pid "$pid" --name '^second.bin$' | head -1)
xdotool windowactivate --sync "$front" 2>/dev/null || xdotool windowfocus --sync "$front"
xdotool key --clearmodifiers ctrl+w
wait_for_windows 1

remaining=$(xdotool search --all --onlyvisible --pid "$pid" --name '.' | head -1)
[ "$(xdotool getwindowname "$remaining")" = "first file.txt" ] || { echo "Ctrl+W closed the wrong window"; exit 1; }
xdotool windowactivate --sync "$remaining" 2>/dev/null || xdotool windowfocus --sync "$remaining"
xdotool key --clearmodifiers ctrl+q

expect_end() {
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "the program did not end: $1"; exit 1; fi
  wait "$pid"
}
expect_end "after Ctrl+Q"

"$program" &
pid=$!
wait_for_windows 1
dialog=$(xdotool search --all --onlyvisible --pid "$pid" --name '.' | head -1)
xdotool windowfocus --sync "$dialog"
xdotool key --clearmodifiers Escape
expect_end "after the open-file dialog was cancelled"

# A name that is no UTF-8 reaches the program as the shell gives it, and its title shows the
# byte that is no UTF-8 escaped.
latin1_name=$(printf 'caf\xe9.txt')
printf 'abc' > "$work/$latin1_name"
"$program" "$work/$latin1_name" &
pid=$!
wait_for_windows 1
wait_for_title 'caf\xE9.txt'
window=$(xdotool search --all --onlyvisible --pid "$pid" --name '.' | head -1)
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+q
expect_end "after Ctrl+Q in the window of a name that is no UTF-8"

# 300 é in UTF-8: read in any other set, the rows would show other characters.
for _ in $(seq 300); do printf '\xc3\xa9'; done > "$work/accents.txt"
"$program" "$work/second.bin" &
pid=$!
wait_for_windows 1
xdotool windowmove "$(xdotool search --all --onlyvisible --pid "$pid" --name '.' | head -1)" 300 100
"$drag_source" "$work/accents.txt" "$work/first file.txt" &
source=$!
for _ in $(seq 100); do xdotool search --onlyvisible --name '^drag source$' >/dev/null 2>&1 && break; sleep 0.1; done
xdotool mousemove --sync 60 60 mousedown 1
for x in 80 120 200 300 400 500; do sleep 0.1; xdotool mousemove --sync "$x" 300; done
sleep 0.2
xdotool mouseup 1
wait_for_windows 3
wait_for_title accents.txt
fresh=$(xdotool search --all --onlyvisible --pid "$pid" --name '^accents.txt$' | head -1)
[ -n "$fresh" ] || { echo "the dropped file opened no window"; exit 1; }
xdotool windowactivate --sync "$fresh" 2>/dev/null || xdotool windowfocus --sync "$fresh"
xdotool key --clearmodifiers Next Next ctrl+c
sleep 0.3
row=$(xclip -o -selection clipboard)
echo "copied after two pages: $row"
# After two pages, in UTF-8 still: a row of é (E9) or of its second byte (⦙⦙), past row 0.
if ! [[ "$row" =~ ^[1-9][0-9]*$'\t'(195$'\t'C3$'\t'é$'\t'E9|169$'\t'A9$'\t\t'⦙⦙)$ ]]; then
  echo "Page Down in a new window left the wrong row: $row"; exit 1
fi
xdotool key --clearmodifiers ctrl+q
expect_end "after Ctrl+Q in the dropped file's window"
echo "the program ended with status 0 every time; the dropped file paged down as UTF-8"
