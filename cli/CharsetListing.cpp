/*
 * Builds a tab-separated table of every catalogued character set: a header row, then each name
 * with its aliases and yes or no for stateful.
 */
#include "cli/CharsetListing.h"

#include "platform/text/CharsetCatalogue.h"

namespace quillet {

std::string CharsetListing() {
  std::string listing = "Name\tAliases\tStateful\n";
  for (const CharsetInfo& info : CharsetCatalogue::All()) {
    listing += info.name + '\t';
    for (std::size_t i = 0; i < info.aliases.size(); ++i) {
      // The separator goes before every alias but the first, so the aliases are joined by commas
      // without a leading one.
      listing += (i > 0 ? ", " : "") + info.aliases[i];
    }
    listing += info.stateful ? "\tyes\n" : "\tno\n";
  }
  return listing;
}

}  // namespace quillet
