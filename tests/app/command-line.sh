#!/usr/bin/env bash
# Runs the program $1 (version $2) as a shell would: --help and --version print to standard
# output and end with status 0 before Qt starts, so with no display at all; an unknown option is
# a usage error (status 2) that opens no window; after "--", "-x" names a file, which the program
# opens (offscreen): the file is a named pipe, and writing to it succeeds only once it is opened.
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

mkfifo "$work/-x"
(cd "$work" && QT_QPA_PLATFORM=offscreen exec "$program" -- -x >"$work/log" 2>&1) &
pid=$!
timeout 20 sh -c 'printf abc >"$1"' sh "$work/-x" ||
  fail "quillet -- -x did not open the file -x: $(cat "$work/log")"
kill -0 "$pid" 2>/dev/null || fail "quillet -- -x ended: $(cat "$work/log")"
echo "quillet --help, --version, -x and -- -x behave"
