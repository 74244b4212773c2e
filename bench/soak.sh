#!/usr/bin/env bash
# Soak: pages, jumps, finds and counts in a window over a 64 GiB file read where it is needed,
# for SECONDS (an hour by default), and prints the program's resident memory each minute and at
# the end, which should stay flat. Not a test: run by hand, e.g. `bench/soak.sh build/app/quillet`.
# Needs Xvfb, openbox and xdotool (tools/setup installs them).
set -euo pipefail
program=$1
seconds=${2:-3600}
work=$(mktemp -d)
pid= xvfb= wm=
trap 'kill $pid $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

# 64 GiB that take no disk, with a few characters a find or a count has to reach.
file=$work/huge.bin
truncate -s 64G "$file"
for at in 0 1048576 4294967296 68719476000; do
  printf 'needle caf\xc3\xa9 \xe2\x80\x8b \xff' | dd of="$file" bs=1 seek=$at conv=notrunc status=none
done

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb
openbox >/dev/null 2>&1 &
wm=$!

"$program" "$file" &
pid=$!
window=
for _ in $(seq 300); do
  window=$(xdotool search --all --onlyvisible --pid "$pid" --name 'huge' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"

resident() { awk '/^VmRSS/ { printf "%d", $2 / 1024 }' "/proc/$pid/status"; }
echo "start: $(resident) MB resident"
first=$(resident) most=$first
start=$SECONDS minute=0
while (( SECONDS - start < seconds )); do
  keys=(Page_Down Page_Down Page_Down Page_Down End Page_Up Page_Up Home Down Down)
  xdotool key --window "$window" --delay 20 "${keys[@]}"
  # Jump: typing digits in the list goes to that position.
  xdotool type --window "$window" --delay 20 "$(( RANDOM * RANDOM * 64 ))"
  # A find of text from where the list is, abandoned by the next one if it has not ended.
  xdotool key --window "$window" ctrl+f
  xdotool type --window "$window" --delay 20 needle
  xdotool key --window "$window" Return Escape
  sleep 1
  now=$(resident)
  (( now > most )) && most=$now
  if (( (SECONDS - start) / 60 > minute )); then
    minute=$(( (SECONDS - start) / 60 ))
    echo "minute $minute: $now MB resident (most $most MB)"
  fi
done
echo "end after $(( SECONDS - start )) s: $(resident) MB resident; first $first MB, most $most MB"
kill -0 "$pid" || { echo "the program ended during the soak"; exit 1; }
