#!/usr/bin/env bash
# The README's CI recipes run as written: each "$ command" of its "In CI" section prints what the
# section shows, and each GitHub Actions "run:" line, run as a step's shell runs it, fails on a
# finding (annotations) or passes with a valid SARIF log, in a repository with a binary file.
#   tests/cli/ci-recipes.sh README QUILLET_DUMP
set -euo pipefail
readme=$(realpath "$1")
dump=$(realpath "$2")
command -v git >/dev/null || { echo "SKIPPED: git is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program goes by its own name, whatever runs it (an emulator's wrapper on another processor).
mkdir "$work/bin"
ln -s "$dump" "$work/bin/quillet-dump"
export HOME=$work GIT_CONFIG_NOSYSTEM=1 PATH=$work/bin:$PATH
section=$(awk '/^### In CI$/ { on = 1; next } /^##/ { on = 0 } on' "$readme")
[[ -n $section ]] || { echo "FAIL: no In CI section in $readme"; exit 1; }

cd "$work"
git init -q repo && cd repo
mkdir exports
printf 'id,name\n1,caf\303\251\n2,ab\303\n' >exports/may.csv
printf 'clean\n' >clean.txt
printf '\211PNG\r\n\032\n\0\0\0\rIHDR\377\200' >logo.png
git add .
failures=0

# "$ command" lines, each followed by the lines it prints.
commands=$(sed -n 's/^    \$ //p' <<<"$section")
while IFS= read -r command; do
  expected=$(awk -v c="    \$ $command" '$0 == c { on = 1; next } /^    \$ / || !/^    / { on = 0 } on' \
    <<<"$section" | sed 's/^    //')
  actual=$(bash -c "$command" 2>&1) || true
  if [[ $actual != "$expected" ]]; then
    echo "FAIL: '$command' printed:"; echo "$actual"; echo "not:"; echo "$expected"
    failures=$((failures + 1))
  fi
done <<<"$commands"

# The steps' commands, as a step's default shell runs them (bash -e).
mapfile -t steps < <(sed -n 's/^ *run: //p' <<<"$section")
[[ ${#steps[@]} == 2 ]] || { echo "FAIL: ${#steps[@]} steps, not 2"; exit 1; }
if out=$(bash -e -c "${steps[0]}"); then
  echo "FAIL: the annotations step passed on an invalid byte"; failures=$((failures + 1))
fi
[[ $out == "::error file=exports/may.csv,line=3,col=5,title=Invalid::"* ]] ||
  { echo "FAIL: annotations: $out"; failures=$((failures + 1)); }
bash -e -c "${steps[1]}" || { echo "FAIL: the SARIF step failed on findings"; failures=$((failures + 1)); }
python3 -m json.tool quillet.sarif >/dev/null || { echo "FAIL: quillet.sarif is no JSON"; failures=$((failures + 1)); }
results=$(python3 -c 'import json; print(len(json.load(open("quillet.sarif"))["runs"][0]["results"]))')
[[ $results == 1 ]] || { echo "FAIL: $results results in the SARIF log, not 1"; failures=$((failures + 1)); }
# A file that cannot be read fails the SARIF step.
rm clean.txt
if bash -e -c "${steps[1]}" 2>/dev/null; then
  echo "FAIL: the SARIF step passed with a file that cannot be read"; failures=$((failures + 1))
fi

[[ $failures == 0 ]] || exit 1
echo "The README's CI recipes run as written"
