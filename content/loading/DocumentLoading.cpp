#include "content/loading/DocumentLoading.h"

#include "platform/files/BinaryStream.h"

namespace quillet {

Text LoadDocument(const FolderItem& file) {
  BinaryStream stream = BinaryStream::Open(file);
  Text data = stream.ReadWhole();
  stream.Close();
  return data;
}

DocumentRead::DocumentRead(const FolderItem& file)
    : bytes_(std::async(std::launch::async, [this, file] {
        BinaryStream stream = BinaryStream::Open(file);
        Text data = stream.ReadWhole([this](std::int64_t done, std::int64_t total) {
          total_.store(total, std::memory_order_relaxed);
          done_.store(done, std::memory_order_relaxed);
          return !stop_.load(std::memory_order_relaxed);
        });
        stream.Close();
        return data;
      })) {}

DocumentRead::~DocumentRead() {
  stop_.store(true, std::memory_order_relaxed);
  if (bytes_.valid()) bytes_.wait();
}

bool DocumentRead::Finished(std::chrono::milliseconds wait) const {
  return bytes_.wait_for(wait) == std::future_status::ready;
}

int DocumentRead::Percent() const {
  const std::int64_t total = total_.load(std::memory_order_relaxed);
  if (total <= 0) return 0;
  return static_cast<int>(done_.load(std::memory_order_relaxed) * 100 / total);
}

Text DocumentRead::Result() { return bytes_.get(); }

Text SizeText(std::int64_t byteCount) { return Format(byteCount, "#,###,###,###") + Text(" bytes"); }

}  // namespace quillet
