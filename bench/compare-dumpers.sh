#!/usr/bin/env bash
# Compares quillet-dump with xxd, hexdump -C and hexyl on the same 100 MiB of random bytes and of
# multilingual UTF-8 text, all writing to /dev/null, and times quillet-dump --names on both and
# --only on the text and on an ASCII export, each with a few invalid bytes; then measures
# quillet-dump's peak memory on 1 GiB of text, read from the file and from a pipe, and the time
# it takes to print the last row of a sparse file of 5 GiB with --from.
#
#   bench/compare-dumpers.sh [path/to/quillet-dump]     (build it with -DCMAKE_BUILD_TYPE=Release)
#
# RUNS (default 3) runs of each command; the fastest counts. Speeds are MB (10^6 bytes) of input
# per second; a ratio above 1 is faster than xxd.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/samples.sh"
dump=$(realpath "${1:-$root/build/cli/quillet-dump}")
runs=${RUNS:-3}
[[ -x $dump ]] || { echo "No quillet-dump at $dump: build it first or name it." >&2; exit 2; }

missing=()
command -v xxd >/dev/null || missing+=(xxd)
command -v hexdump >/dev/null || missing+=(bsdextrautils)
command -v hexyl >/dev/null || missing+=(hexyl)
[[ -x /usr/bin/time ]] || missing+=(time)
if ((${#missing[@]})); then
  echo "Installing ${missing[*]}" >&2
  apt-get update -qq >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

readonly mib=$((1024 * 1024))
head -c $((100 * mib)) /dev/urandom >"$work/random.bin"

multilingual_text $((100 * mib)) "$work/text.txt"

# Seconds of the fastest of $runs runs of "$@" writing to /dev/null.
fastest() {
  local best="" seconds
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f %e -o "$work/seconds" "$@" >/dev/null 2>&1
    seconds=$(tail -1 "$work/seconds")
    if [[ -z $best ]] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$seconds
    fi
  done
  echo "$best"
}

# The same text with a few invalid bytes, and an export of ASCII records with the same: a stray
# continuation byte, Latin-1 letters and a lone lead byte, far apart.
cp "$work/text.txt" "$work/text-bad.txt"
ascii_export $((100 * mib)) "$work/export.csv"
for offset in 1000 $((20 * mib + 7)) $((50 * mib + 3)) $((99 * mib)); do
  for file in text-bad.txt export.csv; do
    printf '\x80\xE9,\xC3' | dd of="$work/$file" bs=1 seek="$offset" conv=notrunc status=none
  done
done

# Prints the speed of each command of the list on standard input ("name|command" lines) on $1,
# against xxd's.
compare() {
  local file=$1 input="$work/$1" bytes xxdSeconds seconds name command
  bytes=$(stat -c %s "$input")
  xxdSeconds=$(fastest xxd "$input")
  while IFS='|' read -r name command; do
    if [[ $name == xxd ]]; then seconds=$xxdSeconds; else seconds=$(fastest $command "$input"); fi
    awk -v name="$name" -v file="$file" -v s="$seconds" -v b="$bytes" -v x="$xxdSeconds" \
      'BEGIN { printf "%-34s %-12s %8.2f %9.1f %9.2f\n", name, file, s, b / s / 1e6, x / s }'
  done
}

printf '%-34s %-12s %8s %9s %9s\n' command file seconds "MB/s" "vs xxd"
for file in random.bin text.txt; do
  compare "$file" <<LIST
quillet-dump (TSV)|$dump
quillet-dump --format json|$dump --format json
quillet-dump --names|$dump --names
xxd|xxd
hexdump -C|hexdump -C
hexyl --color=never|hexyl --color=never
LIST
done
for file in text-bad.txt export.csv; do
  compare "$file" <<LIST
quillet-dump --only invalid|$dump --only invalid
quillet-dump --only invalid,controls|$dump --only invalid,controls
LIST
done
rm "$work/text-bad.txt" "$work/export.csv"

# Peak memory on 1 GiB of text read as UTF-8, from the file and from a pipe.
big="$work/big.txt"
for ((i = 0; i < 11; i++)); do cat "$work/text.txt" >>"$big"; done
truncate -s $((1024 * mib)) "$big"
rm "$work/random.bin" "$work/text.txt"
peakMiB() { /usr/bin/time -f %M -o "$work/kib" "$@" >/dev/null && awk '{ printf "%.1f", $1 / 1024 }' "$work/kib"; }
printf '\nPeak memory on a 1 GiB file: %s MiB read by name, %s MiB read from a pipe (target < 32 MiB)\n' \
  "$(peakMiB "$dump" "$big")" "$(peakMiB sh -c "cat '$big' | '$dump'")"

# The last row of a sparse file of 5 GiB.
sparse="$work/sparse.bin"
truncate -s $((5 * 1024 * mib)) "$sparse"
last=$((5 * 1024 * mib - 1))
best=""
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$dump" --from "$last" "$sparse" >/dev/null
  ms=$((($(date +%s%N) - start) / 1000000))
  if [[ -z $best ]] || ((ms < best)); then best=$ms; fi
done
printf -- '--from %d of a 5 GiB sparse file: %d ms (target < 50 ms); the row: %s\n' \
  "$last" "$best" "$("$dump" --from "$last" "$sparse" | tail -1)"
