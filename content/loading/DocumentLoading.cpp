/*
 * Reads a whole file into memory and closes it, and formats byte counts for the size shown under
 * the list.
 */
#include "content/loading/DocumentLoading.h"

#include "platform/files/BinaryStream.h"

namespace quillet {

Text LoadDocument(const FolderItem& file) {
  BinaryStream stream = BinaryStream::Open(file);
  Text data = stream.ReadWhole();
  stream.Close();
  return data;
}

Text SizeText(std::int64_t byteCount) {
  return Format(byteCount, "#,###,###,###") + Text(" bytes");
}

}  // namespace quillet
