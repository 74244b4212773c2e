#pragma once

#include <vector>

#include "cli/DumpOptions.h"
#include "cli/InputList.h"
#include "content/output/OutputBuffer.h"

namespace quillet {

// --compare: reads the two inputs side by side as characters, each in its set, and writes the
// verdict, then each difference of a kind not set aside. 0 when the texts are the same once the
// kinds of --ignore are set aside, 1 when they differ, 2 when an input cannot be read.
int CompareInputs(const DumpOptions& options, const std::vector<Input>& inputs, OutputBuffer& out);

}  // namespace quillet
