#include "content/loading/OpenedDocument.h"

#include "platform/Exceptions.h"
#include "platform/text/EscapedName.h"

namespace quillet {

OpenedDocument OpenDocument(const FolderItem& file) {
  BinaryStream stream = BinaryStream::Open(file);
  std::string shortfall;
  if (!stream.IsDevice()) {
    if (auto buffer = stream.TryAllocate(stream.Length(), shortfall)) {
      return {std::make_unique<DocumentRead>(std::move(stream), std::move(*buffer)), nullptr};
    }
  }
  for (std::int64_t capacity = OpenedDocument::kDemandCacheMost;
       capacity >= OpenedDocument::kDemandCacheLeast; capacity /= 2) {
    if (auto reservation =
            MemoryReservation::Take(static_cast<std::uint64_t>(capacity), shortfall)) {
      auto demandFile = std::make_shared<const DemandFile>(std::move(stream));
      return {nullptr, std::make_shared<BlockCache>(std::move(demandFile), capacity,
                                                    std::move(*reservation))};
    }
  }
  throw IOException("Cannot read " + EscapedName(file.Path().native()) + ": " + shortfall,
                    shortfall);
}

}  // namespace quillet
