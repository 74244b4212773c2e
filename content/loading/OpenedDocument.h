#pragma once

#include <memory>

#include "content/loading/BlockCache.h"
#include "content/loading/DocumentRead.h"
#include "platform/files/FolderItem.h"

namespace quillet {

// A file opened for a window: read whole into memory when it fits (`read`), else read where it
// is needed (`demand`), in a cache of as much memory as the system can give up to
// kDemandCacheMost. A disk, a partition or a loop device is always read where it is needed: it
// may be any size, and is read on demand as a disk tool reads it.
struct OpenedDocument {
  static constexpr std::int64_t kDemandCacheMost = std::int64_t{256} << 20;
  static constexpr std::int64_t kDemandCacheLeast = std::int64_t{8} << 20;

  std::unique_ptr<DocumentRead> read;
  std::shared_ptr<BlockCache> demand;
};

// Raises IOException, naming the file and saying why, when it cannot be read either way.
OpenedDocument OpenDocument(const FolderItem& file);

}  // namespace quillet
