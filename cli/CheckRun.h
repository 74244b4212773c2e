#pragma once

#include <vector>

#include "cli/DumpOptions.h"
#include "cli/InputList.h"
#include "content/output/OutputBuffer.h"

namespace quillet {

// quillet-dump --check over all the inputs, several at once on the processors this process may
// run on, what it writes in the order of the inputs: 1 when an input holds characters of the
// kinds checked, 2 when one cannot be read (the others still checked), 0 otherwise. A SARIF log
// holds every input's findings, so it goes out once all are read.
int CheckAll(const DumpOptions& options, const std::vector<Input>& inputs, OutputBuffer& out);

}  // namespace quillet
