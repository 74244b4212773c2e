#pragma once

#include <memory>

#include "content/loading/BlockCache.h"
#include "content/loading/DocumentRead.h"
#include "platform/files/FolderItem.h"

namespace quillet {

// A file opened for a window: read whole into memory while that takes at most a quarter of the
// memory available (`read`), else read where it is needed (`demand`), in a cache of as much
// memory as the system can give up to kDemandCacheMost. A viewer never takes most of a machine:
// a file read where it is needed answers the end, a find and the counts as well, only slower.
// A disk, a partition or a loop device is always read where it is needed: it may be any size,
// and is read on demand as a disk tool reads it.
struct OpenedDocument {
  static constexpr std::int64_t kDemandCacheMost = std::int64_t{256} << 20;
  static constexpr std::int64_t kDemandCacheLeast = std::int64_t{8} << 20;

  std::unique_ptr<DocumentRead> read;
  std::shared_ptr<BlockCache> demand;
};

// Raises IOException, naming the file and saying why, when it cannot be read either way.
OpenedDocument OpenDocument(const FolderItem& file);
// `file` read where it is needed; raises IOException when no memory or no thread can be had
// for it.
OpenedDocument ReadAsNeeded(std::shared_ptr<const DemandFile> file);

}  // namespace quillet
