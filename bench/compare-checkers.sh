#!/usr/bin/env bash
# Times quillet-dump --check, --summary and --only invalid against `grep -naxv '.*'` (the usual
# way to find the lines that are no UTF-8, in C.UTF-8) on the same files, each writing to a file:
# dense multilingual UTF-8 text and a mostly-ASCII export of records, each of SIZE_MIB (default
# 1024) MiB with a few invalid bytes far apart. Then the peak memory of each command.
#
#   bench/compare-checkers.sh [path/to/quillet-dump]     (build it with -DCMAKE_BUILD_TYPE=Release)
#
# RUNS (default 3) runs of each command; the fastest counts. A ratio below 0.5 is at most half of
# grep's time, the target. BASELINE=path/to/an/older/quillet-dump adds its --check, to see what
# a change costs.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
dump=$(realpath "${1:-$root/build-release/cli/quillet-dump}")
runs=${RUNS:-3}
size=$((${SIZE_MIB:-1024} * 1024 * 1024))
[[ -x $dump ]] || { echo "No quillet-dump at $dump: build it first or name it." >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "Needs /usr/bin/time (apt install time)." >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readonly mib=$((1024 * 1024))

. "$root/bench/samples.sh"
multilingual_text "$size" "$work/text.txt"
ascii_export "$size" "$work/export.csv"
for offset in 1000 $((size / 5 + 7)) $((size / 2 + 3)) $((size - mib)); do
  for file in text.txt export.csv; do
    printf '\x80\xE9,\xC3' | dd of="$work/$file" bs=1 seek="$offset" conv=notrunc status=none
  done
done

# "seconds cpuSeconds peakKiB" of the fastest of $runs runs of the command, its output to a file.
# On a shared machine the processor time (user and system) says more than the time on the clock.
fastest() {
  local best="" cpu="" kib="" seconds user system peak
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" >"$work/out" 2>/dev/null || true
    # A command that exits non-zero (--check on a file with invalid bytes) gets a line before.
    read -r seconds user system peak < <(tail -1 "$work/time")
    if [[ -z $best ]] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$seconds kib=$peak
    fi
    local total
    total=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
    if [[ -z $cpu ]] || awk -v a="$total" -v b="$cpu" 'BEGIN { exit !(a < b) }'; then cpu=$total; fi
  done
  echo "$best $cpu $kib"
}

printf '%-30s %-10s %8s %8s %8s %8s %8s %8s\n' command file seconds "MB/s" "vs grep" \
  "cpu s" "vs grep" "peak MiB"
for file in text.txt export.csv; do
  input="$work/$file"
  read -r grepSeconds grepCpu grepKib < <(fastest env LC_ALL=C.UTF-8 grep -naxv '.*' "$input")
  while IFS='|' read -r name command; do
    [[ -n $name ]] || continue
    if [[ $name == grep* ]]; then
      seconds=$grepSeconds cpu=$grepCpu kib=$grepKib
    else
      read -r seconds cpu kib < <(fastest $command "$input")
    fi
    awk -v name="$name" -v file="$file" -v s="$seconds" -v b="$size" -v g="$grepSeconds" \
      -v c="$cpu" -v gc="$grepCpu" -v k="$kib" \
      'BEGIN { printf "%-30s %-10s %8.2f %8.1f %8.2f %8.2f %8.2f %8.1f\n", name, file, s, b / s / 1e6, s / g, c, c / gc, k / 1024 }'
  done <<LIST
grep -naxv '.*' (C.UTF-8)|grep
quillet-dump --check|$dump --check
${BASELINE:+baseline --check|$BASELINE --check}
quillet-dump --summary|$dump --summary
quillet-dump --only invalid|$dump --only invalid
LIST
done
