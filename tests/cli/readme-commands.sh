#!/usr/bin/env bash
# Runs every command the README shows after "$ ", on the files its examples name, and expects
# the lines shown under it. The commands shown without "$ " (tools/run, tools/test) install
# packages and build, so they are tried by tools/fresh-check on a fresh Debian root: each must be
# one it runs. The "In CI" section's recipes need a repository: tests/cli/ci-recipes.sh runs them.
# $1: the README; $2: quillet-dump; $3: tools/fresh-check.
set -euo pipefail
readme=$1 dump=$2 fresh_check=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# The files the examples read.
mkdir -p "$work/bin" "$work/exports"
ln -s "$(realpath "$dump")" "$work/bin/quillet-dump"
printf 'h\xc3\xa9' >"$work/word.txt"
printf 'caf\xc3\xa9\n' >"$work/unix.txt"
printf '\xef\xbb\xbfcafe\xcc\x81\r\n' >"$work/windows.txt"
printf 'id,name\n1,Annie\n2,Jo\xc3\n' >"$work/exports/may.csv"
printf 'id;nom;ville;note\n1;H\xe9l\xe8ne Fa\xefs;Besan\xe7on;tr\xe8s bien\n2;Fran\xe7ois No\xebl;Orl\xe9ans;d\xe9j\xe0 pay\xe9\n' \
  >"$work/exports/april.csv"

check() {  # $1: the command; $2: the lines expected
  local actual
  actual=$(cd "$work" && PATH="$work/bin:$PATH" bash -c "$1" 2>&1) || true
  if [ "$actual" != "$2" ]; then
    echo "README: \$ $1"
    diff <(printf '%s\n' "$2") <(printf '%s\n' "$actual") || true
    status=1
  fi
}

command="" expected="" shown=0
while IFS= read -r line; do
  if [[ $line == '    $ '* ]]; then
    [ -n "$command" ] && check "$command" "$expected"
    command=${line#    \$ } expected="" shown=$((shown + 1))
  elif [[ $line == '    '* && -n $command ]]; then
    expected+=${expected:+$'\n'}${line#    }
  else
    [ -n "$command" ] && check "$command" "$expected"
    command=""
    if [[ $line == '    '[a-z]* ]]; then
      tool=${line#    }
      grep -qF -- "${tool%% *}" "$fresh_check" ||
        { echo "README: \"$tool\" is tried by no test"; status=1; }
    fi
  fi
done < <(awk '/^### In CI$/ { skip = 1; next } /^##/ { skip = 0 } !skip' "$readme")
[ -n "$command" ] && check "$command" "$expected"

[ "$shown" -gt 0 ] || { echo "README: no command found"; status=1; }
[ "$status" -eq 0 ] && echo "the README's $shown commands print what it shows"
exit "$status"
