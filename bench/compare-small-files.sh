#!/usr/bin/env bash
# Times quillet-dump --check over many small files against isutf8 (moreutils), which checks UTF-8
# and nothing more, and cat, which only reads: FILES (default 10000) files of multilingual UTF-8
# text, about 10 kB each, all named on one command line. What is measured is what each file costs
# beyond its bytes: opening it, and whatever a checker makes anew for it.
#
#   bench/compare-small-files.sh [path/to/quillet-dump]     (build it with -DCMAKE_BUILD_TYPE=Release)
#
# RUNS (default 5) runs of each command; the fastest counts. A ratio of 1.2 or less to isutf8 is
# the target.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
dump=$(realpath "${1:-$root/build-release/cli/quillet-dump}")
runs=${RUNS:-5}
files=${FILES:-10000}
[[ -x $dump ]] || { echo "No quillet-dump at $dump: build it first or name it." >&2; exit 2; }
command -v isutf8 >/dev/null || { echo "Needs isutf8 (apt install moreutils)." >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "Needs /usr/bin/time (apt install time)." >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$root/bench/samples.sh"
multilingual_text $((files * 10000)) "$work/text.txt"
mkdir "$work/files"
# Whole lines, so that no file ends within a character.
split -C 10000 -d -a 6 "$work/text.txt" "$work/files/f"
rm "$work/text.txt"
cd "$work/files"

# "seconds cpuSeconds" of the fastest of $runs runs; on a shared machine the processor time (user
# and system) says more than the time on the clock.
fastest() {
  local best="" cpu="" seconds user system total
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f '%e %U %S' -o "$work/time" "$@" >/dev/null 2>&1 || true
    read -r seconds user system < <(tail -1 "$work/time")
    total=$(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')
    if [[ -z $best ]] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$seconds
    fi
    if [[ -z $cpu ]] || awk -v a="$total" -v b="$cpu" 'BEGIN { exit !(a < b) }'; then cpu=$total; fi
  done
  echo "$best $cpu"
}

echo "$(find . -type f | wc -l) files, $(du -sb . | cut -f1) bytes"
read -r utf8Seconds utf8Cpu < <(fastest isutf8 ./*)
printf '%-24s %8s %8s %8s %8s\n' command seconds "vs isutf8" "cpu s" "vs isutf8"
while IFS='|' read -r name command; do
  if [[ $name == isutf8 ]]; then
    seconds=$utf8Seconds cpu=$utf8Cpu
  else
    read -r seconds cpu < <(fastest $command ./*)
  fi
  awk -v name="$name" -v s="$seconds" -v g="$utf8Seconds" -v c="$cpu" -v gc="$utf8Cpu" \
    'BEGIN { printf "%-24s %8.2f %8.2f %8.2f %8.2f\n", name, s, s / g, c, c / gc }'
done <<LIST
isutf8|isutf8
cat|cat
quillet-dump --check|$dump --check
quillet-dump --check=invalid,invisible,controls,bidi|$dump --check=invalid,invisible,controls,bidi
LIST
