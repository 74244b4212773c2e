#!/usr/bin/env bash
# The README's GNU parallel recipe over a tree of files in four shards: the merged JSON Lines
# findings are one run's, and the worst exit status of the shards is one run's.
#   tests/cli/sharded-check.sh QUILLET_DUMP
set -euo pipefail
dump=$(realpath "$1")
if ! command -v parallel >/dev/null; then
  echo "SKIPPED: GNU parallel is not installed (tools/setup installs it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work PATH=$(dirname "$dump"):$PATH

# Forty files, some with findings, some with names a shell would split.
mkdir -p "$work/tree/a b" "$work/tree/c"
for i in $(seq 1 40); do
  dir=$work/tree/$([[ $((i % 2)) == 0 ]] && echo "a b" || echo c)
  case $((i % 5)) in
    0) printf 'line\nbad \xff byte %d\n' "$i" ;;
    1) printf 'x\xe2\x80\xaey %d\n' "$i" ;;
    *) printf 'clean %d\n' "$i" ;;
  esac >"$dir/file $i.txt"
done
cd "$work/tree"
mapfile -d '' files < <(find . -type f -print0 | sort -z)

set +e
quillet-dump --check=invalid,bidi --format json "${files[@]}" | sort >"$work/one.jsonl"
one=${PIPESTATUS[0]}
# The recipe: four shards at once, each job's lines together, the worst status from the job log.
find . -type f -print0 |
  parallel --will-cite -0 -j4 -N 10 --halt never --joblog "$work/jobs" \
    quillet-dump --check=invalid,bidi --format json | sort >"$work/merged.jsonl"
sharded=$(awk 'NR > 1 && $7 > worst { worst = $7 } END { print worst + 0 }' "$work/jobs")
set -e

jobs=$(($(wc -l <"$work/jobs") - 1))
[[ $jobs == 4 ]] || { echo "FAIL: $jobs shards, not 4"; exit 1; }
[[ $(wc -l <"$work/one.jsonl") == 16 ]] || { echo "FAIL: one run found:"; cat "$work/one.jsonl"; exit 1; }
diff "$work/one.jsonl" "$work/merged.jsonl" || { echo "FAIL: the shards found otherwise"; exit 1; }
[[ $one == 1 && $sharded == 1 ]] || { echo "FAIL: exit status $one in one run, $sharded sharded"; exit 1; }
echo "Four shards found what one run found, with its exit status"
