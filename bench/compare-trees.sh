#!/usr/bin/env bash
# Times quillet-dump --check -r over a real tree of many files against isutf8 (moreutils) over
# the same files, named all at once to one process: TREE (default /usr/include) as grep -r reads
# it, the regular files found there and no symbolic link. quillet-dump runs on every processor it
# may use, then on one (taskset -c 0), to show what the second brings. Then the peak memory.
#
#   bench/compare-trees.sh [path/to/quillet-dump]     (build it with -DCMAKE_BUILD_TYPE=Release)
#
# RUNS (default 7) runs of each command; the fastest counts. A ratio of 0.6 or less to isutf8 on
# two processors is the target, with 32 MiB or less at the peak.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
dump=$(realpath "${1:-$root/build-release/cli/quillet-dump}")
tree=${TREE:-/usr/include}
runs=${RUNS:-7}
[[ -x $dump ]] || { echo "No quillet-dump at $dump: build it first or name it." >&2; exit 2; }
command -v isutf8 >/dev/null || { echo "Needs isutf8 (apt install moreutils)." >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "Needs /usr/bin/time (apt install time)." >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
find "$tree" -type f -print0 >"$work/names"
# One isutf8 for all the names: xargs -0 -x fails rather than split them.
printf '#!/bin/sh\nexec xargs -0 -x -s %d isutf8 <"%s"\n' "$(($(getconf ARG_MAX) / 2))" \
  "$work/names" >"$work/isutf8-all"
chmod +x "$work/isutf8-all"

# "seconds cpuSeconds peakKiB" of the fastest of $runs runs, the cache warm from a first run.
fastest() {
  local best="" cpu="" kib="" seconds user system peak total
  "$@" >/dev/null 2>&1 || true
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" >/dev/null 2>&1 || true
    read -r seconds user system peak < <(tail -1 "$work/time")
    total=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
    if [[ -z $best ]] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$seconds
    fi
    if [[ -z $cpu ]] || awk -v a="$total" -v b="$cpu" 'BEGIN { exit !(a < b) }'; then cpu=$total; fi
    if [[ -z $kib ]] || ((peak > kib)); then kib=$peak; fi
  done
  echo "$best $cpu $kib"
}

echo "$tree: $(tr -cd '\0' <"$work/names" | wc -c) files, $(find "$tree" -type f -printf '%s\n' |
  awk '{ s += $1 } END { printf "%.0f", s / 1048576 }') MiB; $(nproc) processors;" \
  "load $(cut -d' ' -f1 /proc/loadavg)"
read -r utf8Seconds utf8Cpu utf8Kib < <(fastest "$work/isutf8-all")
printf '%-44s %8s %9s %7s %9s\n' command seconds "vs isutf8" "cpu s" "peak MiB"
while IFS='|' read -r name command; do
  if [[ $name == isutf8 ]]; then
    seconds=$utf8Seconds cpu=$utf8Cpu kib=$utf8Kib
  else
    read -r seconds cpu kib < <(fastest $command)
  fi
  awk -v name="$name" -v s="$seconds" -v g="$utf8Seconds" -v c="$cpu" -v k="$kib" \
    'BEGIN { printf "%-44s %8.2f %9.2f %7.2f %9.1f\n", name, s, s / g, c, k / 1024 }'
done <<LIST
isutf8|isutf8
quillet-dump --check -r|$dump --check -r $tree
quillet-dump --check -r, one processor|taskset -c 0 $dump --check -r $tree
quillet-dump --check --files0-from|$dump --check --files0-from=$work/names
LIST
