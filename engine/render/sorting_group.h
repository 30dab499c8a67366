#pragma once
// Makes every sprite under its object draw as one picture against the rest of the
// world: a character of several sprites sorts by the group's layer and order, and
// each of its sprites by its own order only among the group's. With groups inside
// groups, the outermost decides.
#include <string>

#include "engine/core/component.h"

namespace gb {

class SortingGroup : public Component {
public:
    SortingGroup() : Component("SortingGroup", WorldPiece::SortingGroup) {}
    explicit SortingGroup(int order) : Component("SortingGroup", WorldPiece::SortingGroup), sorting_order_(order) {}

    const std::string& sorting_layer() const { return sorting_layer_; }
    void set_sorting_layer(std::string layer) { sorting_layer_ = std::move(layer); }
    int sorting_order() const { return sorting_order_; }
    void set_sorting_order(int order) { sorting_order_ = order; }

private:
    std::string sorting_layer_ = "Default";
    int sorting_order_ = 0;
};

}  // namespace gb
