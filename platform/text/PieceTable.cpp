#include "platform/text/PieceTable.h"

#include <unicode/ucnv.h>

#include <initializer_list>
#include <map>
#include <mutex>
#include <string>

namespace quillet {
namespace {

// The bytes a character of the set may take, where its converter is of a kind that reads each
// character afresh after the one before, with no state; 0 for another kind.
int LongestOfTableKind(const TextEncoding& encoding) {
  UErrorCode status = U_ZERO_ERROR;
  UConverter* converter = ucnv_open(encoding.ConverterName().c_str(), &status);
  if (U_FAILURE(status)) return 0;
  const UConverterType type = ucnv_getType(converter);
  const int longest = ucnv_getMaxCharSize(converter);
  ucnv_close(converter);
  switch (type) {
    case UCNV_SBCS:
    case UCNV_DBCS:
    case UCNV_MBCS:
    case UCNV_LATIN_1:
    case UCNV_US_ASCII:
      return longest <= 4 ? longest : 0;
    default:
      return 0;
  }
}

PieceTable::Entry EntryOf(const BytePiece& piece) {
  return {{piece.codePoints[0], piece.codePoints[1]},
          piece.kind,
          static_cast<std::uint8_t>(piece.length)};
}

bool Same(const PieceTable::Entry& a, const PieceTable::Entry& b) {
  return a.codePoints[0] == b.codePoints[0] && a.codePoints[1] == b.codePoints[1] &&
         a.kind == b.kind && a.length == b.length;
}

// The converter's answer for a few bytes read from its initial state.
class Asker {
 public:
  explicit Asker(const TextEncoding& encoding)
      : reader_(encoding, PieceReader::Way::kConverterAlone) {}

  const BytePieces& Read(std::initializer_list<std::uint8_t> bytes, bool last) {
    reader_.Reset();
    pieces_.clear();
    reader_.Read(bytes.begin(), bytes.end(), 0, last, pieces_);
    return pieces_;
  }

 private:
  PieceReader reader_;
  BytePieces pieces_;
};

// Reads the pieces the tables leave to the converter, keeping the last few by their bytes, as
// text repeats a few characters.
class LongerReader {
 public:
  explicit LongerReader(const TextEncoding& encoding)
      : reader_(encoding, PieceReader::Way::kConverterAlone) {}

  // The first piece of `size` bytes at `at`, read as the last; with `keep`, they are as many as
  // any piece may take, and so are the piece's whole key.
  const BytePiece& Read(const std::uint8_t* at, std::size_t size, bool keep) {
    std::uint32_t key = 0;
    for (std::size_t i = 0; i < size; ++i) key |= std::uint32_t{at[i]} << (8 * i);
    Kept& slot = kept_[(key * 0x9E3779B1u) >> (32 - kKeptBits)];
    if (keep && slot.used && slot.key == key) return slot.piece;
    reader_.Reset();
    pieces_.clear();
    reader_.Read(at, at + size, 0, true, pieces_);
    if (keep) slot = {key, true, pieces_.front()};
    return pieces_.front();
  }

 private:
  static constexpr int kKeptBits = 12;
  struct Kept {
    std::uint32_t key = 0;
    bool used = false;
    BytePiece piece{};
  };
  PieceReader reader_;
  BytePieces pieces_;
  std::array<Kept, 1 << kKeptBits> kept_{};
};

}  // namespace

const PieceTable* PieceTable::For(const TextEncoding& encoding) {
  if (encoding.GetKind() != TextEncoding::Kind::Converter || encoding.Stateful()) return nullptr;
  // Each set's tables are made once, without holding up threads that ask for another set's, and
  // never unmade, as the sets themselves: a thread may read them while the program ends.
  struct Made {
    std::once_flag once;
    std::unique_ptr<PieceTable> table;
  };
  static std::mutex& mutex = *new std::mutex;
  static auto& made = *new std::map<std::string, std::unique_ptr<Made>, std::less<>>;
  Made* slot = nullptr;
  {
    const std::lock_guard lock(mutex);
    std::unique_ptr<Made>& kept = made[encoding.ConverterName()];
    if (!kept) kept = std::make_unique<Made>();
    slot = kept.get();
  }
  std::call_once(slot->once, [&] { slot->table = Make(encoding); });
  return slot->table.get();
}

std::unique_ptr<PieceTable> PieceTable::Make(const TextEncoding& encoding) {
  const int longest = LongestOfTableKind(encoding);
  if (longest == 0) return nullptr;
  auto table = std::unique_ptr<PieceTable>(new PieceTable);
  table->longest_ = longest;
  Asker asker(encoding);
  std::vector<std::uint8_t> leads;
  table->entries_.resize(256);
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    // The converter holds a lead byte for the byte after it.
    const bool lead = asker.Read({byte}, false).empty();
    const BytePieces& alone = asker.Read({byte}, true);
    if (alone.size() != 1 || alone[0].length != 1) return nullptr;
    table->entries_[byte] = EntryOf(alone[0]);
    table->rowOf_[byte] = lead ? static_cast<std::uint32_t>(256 * (leads.size() + 1)) : byte;
    table->leads_[byte] = lead;
    if (lead) leads.push_back(byte);
  }
  bool anyLonger = false;
  for (const std::uint8_t lead : leads) {
    for (int value = 0; value < 256; ++value) {
      const auto byte = static_cast<std::uint8_t>(value);
      // The converter holds both bytes for those after them.
      if (longest > 2 && asker.Read({lead, byte}, false).empty()) {
        table->entries_.push_back({{0xFFFD, 0}, PieceKind::kTruncated, 0});
        anyLonger = true;
        continue;
      }
      const BytePieces& pieces = asker.Read({lead, byte}, true);
      if (pieces.empty() || pieces[0].position != 0) return nullptr;
      const Entry entry = EntryOf(pieces[0]);
      // Both bytes in one piece, or the lead byte alone and then the byte after it as it reads
      // afresh.
      const bool afresh = pieces.size() == 2 && pieces[1].position == 1 &&
                          Same(EntryOf(pieces[1]), table->entries_[byte]);
      if (entry.length == 2 ? pieces.size() != 1 : !afresh) return nullptr;
      table->entries_.push_back(entry);
    }
  }
  if (anyLonger) table->encoding_ = std::make_unique<TextEncoding>(encoding);
  return table;
}

const BytePiece* PieceTable::LongerPiece(const std::uint8_t* at, const std::uint8_t* end,
                                         bool last) const {
  const bool whole = end - at >= longest_;
  if (!whole && !last) return nullptr;
  // A reader for each thread and set, made when first needed, as the tables are; the last one
  // asked for at hand.
  thread_local std::map<const PieceTable*, std::unique_ptr<LongerReader>> readers;
  thread_local const PieceTable* lastTable = nullptr;
  thread_local LongerReader* lastReader = nullptr;
  if (lastTable != this) {
    std::unique_ptr<LongerReader>& reader = readers[this];
    if (!reader) reader = std::make_unique<LongerReader>(*encoding_);
    lastTable = this;
    lastReader = reader.get();
  }
  const auto size = whole ? static_cast<std::size_t>(longest_) : static_cast<std::size_t>(end - at);
  return &lastReader->Read(at, size, whole);
}

// Its steps are taken in, as a call for each piece would cost more than the piece.
[[gnu::flatten]] const std::uint8_t* PieceTable::Read(const std::uint8_t* begin,
                                                      const std::uint8_t* end,
                                                      std::int64_t position, bool last,
                                                      BytePieces& out) const {
  // Room for a piece a byte, written in place.
  const std::size_t first = out.size();
  out.resize(first + static_cast<std::size_t>(end - begin));
  BytePiece* piece = out.data() + first;
  const std::uint8_t* stop = EachPiece(
      begin, end, last,
      [&](const std::uint8_t* at, std::uint32_t index) {
        const Entry& entry = entries_[index];
        *piece++ = {position + (at - begin),
                    entry.length,
                    entry.kind,
                    {entry.codePoints[0], entry.codePoints[1]}};
      },
      [&](const std::uint8_t* at, const BytePiece& longer) {
        *piece = longer;
        piece++->position = position + (at - begin);
      });
  out.resize(static_cast<std::size_t>(piece - out.data()));
  return stop;
}

}  // namespace quillet
