/*
 * Opens a file for a window, either reading it whole into reserved memory or, when that cannot be
 * had, through a block cache of the largest reservation available.
 */
#include "content/loading/OpenedDocument.h"

#include "platform/Exceptions.h"
#include "platform/text/EscapedName.h"

namespace quillet {

OpenedDocument OpenDocument(const FolderItem& file) {
  BinaryStream stream = BinaryStream::Open(file);
  std::string shortfall;
  // Devices skip the whole read, and so does a file whose buffer could not be allocated.
  if (!stream.IsDevice()) {
    if (auto buffer =
            stream.TryAllocate(stream.Length(), shortfall, MemoryReservation::Share::kQuarter)) {
      return {std::make_unique<DocumentRead>(std::move(stream), std::move(*buffer)), nullptr};
    }
  }
  return ReadAsNeeded(std::make_shared<const DemandFile>(std::move(stream)));
}

OpenedDocument ReadAsNeeded(std::shared_ptr<const DemandFile> file) {
  std::string shortfall;
  // Capacity halves each try: 256, 128, 64, 32, 16, then 8 MiB.
  for (std::int64_t capacity = OpenedDocument::kDemandCacheMost;
       capacity >= OpenedDocument::kDemandCacheLeast; capacity /= 2) {
    if (auto reservation =
            MemoryReservation::Take(static_cast<std::uint64_t>(capacity), shortfall)) {
      return {nullptr,
              std::make_shared<BlockCache>(std::move(file), capacity, std::move(*reservation))};
    }
  }
  // Reached only when even the least fails, with the last refusal's reason.
  throw IOException("Cannot read " + EscapedName(file->Path().native()) + ": " + shortfall,
                    shortfall);
}

}  // namespace quillet
