# Sample files for the comparison scripts, sourced by them.

# multilingual_text BYTES FILE: sentences in several scripts, one a line, in a shuffled order,
# repeated up to BYTES.
multilingual_text() {
  local bytes=$1 file=$2 sample
  sample=$(mktemp)
  cat >"$sample.sentences" <<'TEXT'
The quick brown fox jumps over the lazy dog.
Größe und Übermaß, façade, naïve café, smørrebrød.
Съешь же ещё этих мягких французских булок, да выпей чаю.
Ξεσκεπάζω την ψυχοφθόρα βδελυγμία.
いろはにほへと ちりぬるを わかよたれそ つねならむ。
我能吞下玻璃而不伤身体。
나는 유리를 먹을 수 있어요. 그래도 아프지 않아요.
עטלף אבק נס דרך מזגן שהתפוצץ כי חם.
ऋषियों को सताने वाले दुष्ट राक्षसों के राजा रावण का सर्वनाश करने वाले.
Emoji 😀🎉🚀 and arrows → ← and checks ✓ ✗.
	An indented line with a "quote" and a back\slash.
TEXT
  # The same order on every run; shuf's --random-source fed with one repeated byte picked only
  # six of the eleven lines, none of them in Japanese, Chinese or Hindi.
  awk 'BEGIN { srand(7) } { line[NR] = $0 } END { for (i = 0; i < 4000; i++) print line[int(rand() * NR) + 1] }' \
    "$sample.sentences" >"$sample"
  while (($(stat -c %s "$sample") < bytes)); do
    cat "$sample" "$sample" >"$sample.double" && mv "$sample.double" "$sample"
  done
  head -c "$bytes" "$sample" >"$file"
  rm -f "$sample" "$sample.sentences"
}

# charset_text BYTES CHARSET FILE: the multilingual sample in CHARSET (a name iconv knows:
# SHIFT_JIS, GB18030, BIG5, EUC-KR, CP1251, IBM037), the characters the set lacks left out, cut to
# BYTES.
charset_text() {
  local bytes=$1 charset=$2 file=$3 utf8
  utf8=$(mktemp)
  multilingual_text $((bytes * 2)) "$utf8"
  iconv -c -f UTF-8 -t "$charset" "$utf8" | head -c "$bytes" >"$file"
  rm -f "$utf8"
}

# ascii_export BYTES FILE: records of a CSV export, ASCII only.
ascii_export() {
  head -c "$1" <(yes '2024-05-01,ACME Corp,Order 1234567,Widget blue size M,12.50,EUR,shipped') >"$2"
}

# random_bytes BYTES FILE: bytes of every value in no order, as compressed data or a disk image
# hold: in UTF-8, an ill-formed sequence every few bytes. The same bytes every time.
random_bytes() {
  python3 -c '
import random, sys
random.seed(11)
left = int(sys.argv[1])
with open(sys.argv[2], "wb") as out:
    while left > 0:
        size = min(left, 1 << 24)
        out.write(random.randbytes(size))
        left -= size
' "$1" "$2"
}

# utf16_text BYTES FILE: the multilingual text in UTF-16, little-endian after the byte-order mark
# FF FE that tells it so (UTF-16 without a mark is read big-endian), BYTES bytes with the mark
# (rounded down to whole code units).
utf16_text() {
  local sample
  sample=$(mktemp)
  # Its characters take more bytes in UTF-16 than in UTF-8, but for the CJK ones.
  multilingual_text "$1" "$sample"
  # The sample may end inside a character, which is left out.
  {
    printf '\xFF\xFE'
    iconv -c -f UTF-8 -t UTF-16LE "$sample" 2>/dev/null | head -c $((($1 - 2) / 2 * 2)) || true
  } >"$2"
  rm -f "$sample"
}
