#!/usr/bin/env bash
# Makes the Debian package from the build folder $1 into a folder of its own and runs lintian on
# it as a packager would (with the informational tags). Fails on any error or warning; skips
# (status 77) where lintian is not installed.
set -euo pipefail
build=$1
command -v lintian >/dev/null || { echo "lintian is missing: tools/setup installs it"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/quillet_*.deb)
# Root is warned against running lintian; the warning says nothing of the package.
status=0
lintian --info --pedantic "$deb" >"$work/tags" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/tags" || true
# lintian ends with 1 when it finds errors, 2 and above when it could not check.
[ "$status" -le 1 ] || { echo "lintian could not check the package (status $status)"; exit 1; }
if grep -qE '^[EW]: ' "$work/tags"; then
  echo "lintian finds errors or warnings in $(basename "$deb")"
  exit 1
fi
echo "lintian finds no error and no warning in $(basename "$deb")"
