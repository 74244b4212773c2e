#!/usr/bin/env bash
# Expects the project's version $2 everywhere a release is named in the sources $1: the newest
# entry of CHANGELOG.md (which becomes the package's changelog), the newest release of the
# metainfo, and the footer of each man page.
set -euo pipefail
root=$1
version=$2
status=0
expect() {  # $1: where; $2: the version found there
  [ "$2" = "$version" ] || { echo "$1 names ${2:-no version}, the project is $version"; status=1; }
}
expect CHANGELOG.md "$(sed -nE 's/^## ([^ ]+) — .*/\1/p' "$root/CHANGELOG.md" | head -1)"
expect "the metainfo" "$(grep -oE '<release version="[^"]+"' \
  "$root/dist/linux/org.quillet.Quillet.metainfo.xml" | head -1 | cut -d'"' -f2)"
for page in "$root"/docs/man/*.1; do
  expect "$(basename "$page")" "$(sed -nE 's/^\.TH .* "Quillet ([^"]+)".*/\1/p' "$page")"
done
[ "$status" -eq 0 ] && echo "every release note names $version"
exit "$status"
