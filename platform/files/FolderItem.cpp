/*
 * Names a file by its last path part, escaped for showing.
 */
#include "platform/files/FolderItem.h"

#include "platform/text/EscapedName.h"

namespace quillet {

Text FolderItem::Name() const { return Text(EscapedName(path_.filename().native())); }

}  // namespace quillet
