#!/usr/bin/env bash
# Runs the program $1 (version $2) as a shell would: --help and --version print to standard
# output and end with status 0 before Qt starts, so with no display at all; an unknown option is
# a usage error (status 2) that opens no window; after "--", "-x" names a file, which the program
# reads (offscreen), and "--" names none: the access time of a file, set far back, moves once it
# is read. Where the file system keeps no access times, that last part is left to
# tests/app/CommandLineTest.cpp.
set -euo pipefail
program=$(realpath "$1")
version=$2
work=$(mktemp -d)
pid=""
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

no_display=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
for help in --help -h; do
  "${no_display[@]}" "$program" -style fusion "$help" a.txt >"$work/out" 2>"$work/err" ||
    fail "quillet $help ended with status $?: $(cat "$work/err")"
  [ ! -s "$work/err" ] || fail "quillet $help wrote to standard error: $(cat "$work/err")"
  head -1 "$work/out" | grep -qxF 'Usage: quillet [OPTION]... [--] [FILE]...' ||
    fail "quillet $help printed: $(cat "$work/out")"
done

"${no_display[@]}" "$program" --version >"$work/out" 2>"$work/err" ||
  fail "quillet --version ended with status $?: $(cat "$work/err")"
[ "$(cat "$work/out")" = "quillet $version" ] || fail "quillet --version printed: $(cat "$work/out")"

status=0
QT_QPA_PLATFORM=offscreen timeout 20 "$program" -x -- a.txt >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "quillet -x ended with status $status, not 2"
[ ! -s "$work/out" ] || fail "quillet -x wrote to standard output: $(cat "$work/out")"
grep -qF "quillet: unknown option '-x'" "$work/err" || fail "quillet -x said: $(cat "$work/err")"

# With no display at all, an unknown option is told before Qt would end the program for it.
status=0
"${no_display[@]}" timeout 20 "$program" --bogus >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "quillet --bogus without a display ended with status $status, not 2"
grep -qF "quillet: unknown option '--bogus'" "$work/err" ||
  fail "quillet --bogus without a display said: $(cat "$work/err")"

# Reading a file moves its access time back to its change time (relatime) if it was older.
accessed_since_changed() { [ "$(stat -c %X "$1")" -ge "$(stat -c %Y "$1")" ]; }
printf abc >"$work/-x"
cp "$work/-x" "$work/probe"
cp "$work/-x" "$work/--"  # must stay unread: "--" names no file
touch -a -d 2000-01-01 "$work/-x" "$work/probe" "$work/--"
cat "$work/probe" >/dev/null
if ! accessed_since_changed "$work/probe"; then
  echo "access times are not kept here: quillet -- -x is left to the in-process test"
  exit 0
fi
(cd "$work" && QT_QPA_PLATFORM=offscreen exec "$program" -- -x >"$work/log" 2>&1) &
pid=$!
for _ in $(seq 200); do
  accessed_since_changed "$work/-x" && break
  kill -0 "$pid" 2>/dev/null || fail "quillet -- -x ended: $(cat "$work/log")"
  sleep 0.1
done
accessed_since_changed "$work/-x" || fail "quillet -- -x did not read the file -x: $(cat "$work/log")"
kill -0 "$pid" 2>/dev/null || fail "quillet -- -x ended: $(cat "$work/log")"
! accessed_since_changed "$work/--" || fail "quillet -- -x read a file named --"
echo "quillet --help, --version, -x and -- -x behave"
