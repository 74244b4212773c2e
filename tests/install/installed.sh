#!/usr/bin/env bash
# Installs the build folder $1 into a staging folder as a package would (DESTDIR, prefix /usr),
# checks that every file a desktop needs is there, runs the installed quillet-dump on a file, and
# starts the installed quillet (offscreen) on a file with a translation $2 placed where installed
# translations go. The running program must have loaded that translation and the font that
# draws the continuation mark "⦙⦙".
set -euo pipefail
build=$1
translation=$2
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
pid=""

DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null
usr=$work/stage/usr
for file in bin/quillet bin/quillet-dump share/man/man1/quillet.1.gz \
  share/man/man1/quillet-dump.1.gz share/doc/quillet/copyright share/doc/quillet/changelog.gz \
  share/applications/org.quillet.Quillet.desktop \
  share/metainfo/org.quillet.Quillet.metainfo.xml \
  share/icons/hicolor/scalable/apps/org.quillet.Quillet.svg; do
  [ -s "$usr/$file" ] || { echo "not installed: $file"; exit 1; }
done

printf 'caf\xc3\xa9\n' >"$work/word.txt"
rows=$("$usr/bin/quillet-dump" "$work/word.txt")
expected=$'4\t169\tA9\t\t⦙⦙'
if ! grep -qxF "$expected" <<<"$rows"; then
  echo "the installed quillet-dump printed:"
  echo "$rows"
  exit 1
fi

mkdir -p "$usr/share/quillet/translations"
cp "$translation" "$usr/share/quillet/translations/quillet_eo.qm"
LC_ALL=eo.UTF-8 QT_QPA_PLATFORM=offscreen "$usr/bin/quillet" "$work/word.txt" >"$work/log" 2>&1 &
pid=$!
needed=("$usr/share/quillet/translations/quillet_eo.qm" "Symbola")
for _ in $(seq 200); do
  if ! mapped=$(cat "/proc/$pid/maps" 2>/dev/null); then
    echo "the installed quillet ended:"
    cat "$work/log"
    exit 1
  fi
  missing=()
  for name in "${needed[@]}"; do grep -qF "$name" <<<"$mapped" || missing+=("$name"); done
  if [ ${#missing[@]} -eq 0 ]; then
    echo "the installed programs run, with their translation and fonts"
    exit 0
  fi
  sleep 0.1
done
echo "the installed quillet has not loaded: ${missing[*]}"
cat "$work/log"
exit 1
