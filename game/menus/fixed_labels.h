#pragma once
// Labels whose text comes from a text key once, when their window starts.
#include <utility>
#include <vector>

#include "game/foundation/text_keys.h"

namespace gb {
class Text;
}  // namespace gb

namespace gb::game {

using FixedLabels = std::vector<std::pair<gb::Text*, EN_STR_KEY_UI>>;

// Each label shows its key's text in the current language; a label the scene lacks is skipped.
void SetFixedLabels(const FixedLabels& labels);

}  // namespace gb::game
