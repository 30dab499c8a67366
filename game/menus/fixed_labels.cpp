/*
 * Looks up each pair's key and writes the text to its label, in list order.
 */
#include "game/menus/fixed_labels.h"

#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"

namespace gb::game {

void SetFixedLabels(const FixedLabels& labels) {
    for (const auto& [label, key] : labels)
        SetText(label, Localize::Get(key));
}

}  // namespace gb::game
