#!/usr/bin/env bash
# Times `quillet-dump --only invalid` against `LC_ALL=C.UTF-8 grep -naxv '.*'` (which gives the
# numbers of the lines that are not valid UTF-8, and no more) on 128 MiB of dense multilingual
# text and on 128 MiB of a mostly-ASCII CSV export, each with three bad bytes far apart. Both
# write to a file: GNU grep stops at its first match when its output is /dev/null.
#
#   bench/compare-grep.sh [path/to/quillet-dump]     (build it with -DCMAKE_BUILD_TYPE=Release)
#
# RUNS (default 5) runs of each; the fastest counts. A ratio below 0.5 is the aim.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/samples.sh"
dump=$(realpath "${1:-$root/build-release/cli/quillet-dump}")
runs=${RUNS:-5}
[[ -x $dump ]] || { echo "No quillet-dump at $dump: build it first or name it." >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readonly mib=$((1024 * 1024))
multilingual_text $((128 * mib)) "$work/multilingual.txt"
ascii_export $((128 * mib)) "$work/export.csv"
for file in multilingual.txt export.csv; do
  for place in "$((10 * mib + 1)) \x80" "$((64 * mib + 7)) \xFF" "$((120 * mib + 3)) \xC3"; do
    read -r offset byte <<<"$place"
    printf "$byte" | dd of="$work/$file" bs=1 seek="$offset" conv=notrunc status=none
  done
done

# Seconds of the fastest of $runs runs of "$@", its output to a file.
fastest() {
  local best="" start seconds
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$@" >"$work/out" || true
    seconds=$(awk -v ns=$(($(date +%s%N) - start)) 'BEGIN { printf "%.3f", ns / 1e9 }')
    if [[ -z $best ]] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$seconds
    fi
  done
  echo "$best"
}

printf '%-18s %12s %12s %8s\n' file "quillet (s)" "grep (s)" ratio
for file in multilingual.txt export.csv; do
  ours=$(fastest "$dump" --only invalid "$work/$file")
  rows=$(($(wc -l <"$work/out") - 1))
  theirs=$(LC_ALL=C.UTF-8 fastest grep -naxv '.*' "$work/$file")
  lines=$(wc -l <"$work/out")
  awk -v f="$file" -v a="$ours" -v b="$theirs" -v r="$rows" -v l="$lines" \
    'BEGIN { printf "%-18s %12.3f %12.3f %8.2f   (%d rows, %d lines)\n", f, a, b, a / b, r, l }'
done
