#!/usr/bin/env bash
# The repository's pre-commit hook as a team uses it: a project names this repository in its
# .pre-commit-config.yaml, and a commit of a staged file with an invalid byte or a bidi control
# fails, saying where, while a clean one passes. Offline: the hook's repository is a local clone.
#   tests/cli/pre-commit-hook.sh SOURCE_DIR QUILLET_DUMP
set -euo pipefail
source_dir=$1
dump=$(realpath "$2")
if ! command -v pre-commit >/dev/null || ! command -v git >/dev/null; then
  echo "SKIPPED: pre-commit or git is not installed (tools/setup installs them)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PRE_COMMIT_HOME=$work/cache HOME=$work GIT_CONFIG_NOSYSTEM=1
export PATH=$(dirname "$dump"):$PATH
git config --global user.name Quillet
git config --global user.email quillet@example.invalid
git config --global init.defaultBranch main

# The hook's repository holds this repository's hook definition.
git init -q "$work/hooks"
cp "$source_dir/.pre-commit-hooks.yaml" "$work/hooks/"
git -C "$work/hooks" add .pre-commit-hooks.yaml
git -C "$work/hooks" commit -qm hooks
rev=$(git -C "$work/hooks" rev-parse HEAD)

git init -q "$work/project"
cd "$work/project"
cat >.pre-commit-config.yaml <<CONFIG
repos:
  - repo: $work/hooks
    rev: $rev
    hooks:
      - id: quillet-check
CONFIG
printf 'id,name\n1,caf\xc3\xa9\n' >clean.csv
git add .pre-commit-config.yaml clean.csv
if ! pre-commit run >"$work/clean.log" 2>&1; then
  if grep -qi 'network\|resolve\|connection' "$work/clean.log"; then
    echo "SKIPPED: pre-commit could not run offline:"; cat "$work/clean.log"; exit 77
  fi
  echo "FAIL: a clean staged file failed the hook:"; cat "$work/clean.log"; exit 1
fi

printf 'ok\nif (access \xe2\x80\xae level) {\n' >trojan.c
printf 'x\xff\n' >export.csv
git add trojan.c export.csv
if pre-commit run >"$work/dirty.log" 2>&1; then
  echo "FAIL: staged files with a bidi control and an invalid byte passed:"; cat "$work/dirty.log"
  exit 1
fi
for expected in "trojan.c:2:12: 1 bidi control, first at byte 14 (U+202E RIGHT-TO-LEFT OVERRIDE)" \
  "export.csv:1:2: 1 invalid, first at byte 1 (a byte never used in UTF-8)"; do
  grep -qF "$expected" "$work/dirty.log" || { echo "FAIL: no '$expected' in:"; cat "$work/dirty.log"; exit 1; }
done
echo "The hook passes a clean commit and fails one with a bidi control or an invalid byte"
