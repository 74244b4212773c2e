#!/usr/bin/env bash
# Renders the man pages in $1 (docs/man) as man shows them on a UTF-8 terminal, and expects no
# warning from groff, the sections in their order, every character intact (é, ⦙⦙, “”) and the
# lines that must stand apart on lines of their own: each synopsis, each character set with its
# aliases, each line of the sample output.
set -euo pipefail
pages=$1
status=0

render() { groff -man -Tutf8 -P-cbou "$pages/$1"; }

check_page() {  # $1: the page; $2: its sections in order; the key lines follow on standard input
  local page=$1 sections=$2 warnings rendered line
  warnings=$(groff -man -Tutf8 -ww -z "$pages/$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "$page: groff warns:"; echo "$warnings"; status=1
  fi
  rendered=$(render "$page" | sed -E 's/^ +//')
  if [ "$(grep -E '^[A-Z][A-Z ]+$' <<<"$rendered" | tr '\n' '|')" != "$sections" ]; then
    echo "$page: the sections are: $(grep -E '^[A-Z][A-Z ]+$' <<<"$rendered" | tr '\n' '|')"
    status=1
  fi
  while IFS= read -r line; do
    grep -qxF -- "$line" <<<"$rendered" || { echo "$page: no line \"$line\""; status=1; }
  done
}

check_page quillet.1 'NAME|SYNOPSIS|DESCRIPTION|OPTIONS|IN THE WINDOW|EXIT STATUS|EXAMPLES|SEE ALSO|' <<'EOF_LINES'
quillet [OPTION]... [--] [FILE]...
$ quillet -- -draft.txt
Position  Decimal   Hex   Character   Codepoint (hex)
1         195       C3    é           E9
2         169       A9                ⦙⦙
EOF_LINES

check_page quillet-dump.1 'NAME|SYNOPSIS|DESCRIPTION|OPTIONS|OUTPUT|EXIT STATUS|EXAMPLES|SEE ALSO|' <<'EOF_LINES'
quillet-dump - print a file's bytes and characters, one row per byte
quillet-dump [OPTION]... [FILE]...
quillet-dump --check[=KINDS] [OPTION]... [FILE]...
quillet-dump --summary [OPTION]... [FILE]...
ISO 8859-1  “IS0 Latin 1” (with a zero), latin1, iso-8859-1
MacRoman, macroman, macintosh, mac
Windows-1252
$ quillet-dump word.txt
Position        Decimal Hex     Character       Codepoint (hex)
1       195     C3      é       E9
2       169     A9              ⦙⦙
{"position":1,"decimal":195,"hex":"C3","character":"Ã",
1048577 233     E9      �       FFFD    invalid: a truncated sequence
2097153 195     C3      �       FFFD    invalid: a truncated sequence
a.txt   4       169     A9              ⦙⦙
EOF_LINES

# The synopsis lines belong to the synopsis, not to the description below it.
synopsis=$(render quillet-dump.1 | sed -n '/^SYNOPSIS/,/^DESCRIPTION/p')
grep -qF -- '--summary [OPTION]' <<<"$synopsis" || { echo "quillet-dump.1: a synopsis strays"; status=1; }

[ "$status" -eq 0 ] && echo "the man pages render cleanly"
exit "$status"
