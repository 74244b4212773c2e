/*
 * Reads a file whole into memory and formats a byte count for display.
 */
#include "content/DocumentLoading.h"

#include "platform/files/BinaryStream.h"

namespace quillet {

Text LoadDocument(const FolderItem& file) {
  BinaryStream stream = BinaryStream::Open(file);
  const std::int64_t length = stream.Length();
  Text data = stream.Read(length);
  stream.Close();
  return data;
}

// Groups the count in thousands, then appends " bytes".
Text SizeText(std::int64_t byteCount) { return Format(byteCount, "#,###,###,###") + Text(" bytes"); }

}  // namespace quillet
