#include "platform/files/FolderItem.h"

namespace quillet {

Text FolderItem::Name() const { return Text(path_.filename().native()); }

}  // namespace quillet
