#pragma once
// The layout pass: sizes from layout elements and texts bottom up, then vertical stacks top
// down, then scroll views kept within their ends.
#include <vector>

namespace gb {

struct UiNode;

void run_layout(const std::vector<UiNode>& nodes);

}  // namespace gb
