#pragma once
// Every component of one kind in the scene, in tree order, inactive ones included, found by a
// walk that runs again only once the tree has changed: for tools that ask every frame.
#include <cstdint>
#include <vector>

#include "engine/engine.h"

namespace gb {

template <class T>
class ComponentsInTree {
public:
    const std::vector<T*>& in(const Engine& engine) {
        if (walked_at_ == engine.tree_version()) return found_;
        walked_at_ = engine.tree_version();
        found_.clear();
        for (const auto& root : engine.roots())
            root->get_components_in_children(found_, true);
        return found_;
    }

private:
    std::vector<T*> found_;
    uint64_t walked_at_ = ~uint64_t{0};
};

}  // namespace gb
