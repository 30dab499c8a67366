#pragma once
// An outline for UI text: copies of the glyphs in the outline colour, spread evenly on a
// circle of radius _offset around the text and drawn behind it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_mesh.h"

namespace gb::game {

class MultiOutline : public gb::Component, public gb::MeshModifier {
public:
    MultiOutline() : Component("MultiOutline") {}

    void modify_mesh(std::vector<gb::UiVertex>& vertices) override;

    int _amount = 0;
    gb::Color _color{0.0f, 0.0f, 0.0f, 1.0f};
    float _offset = 1.0f;

private:
    // Kept between rebuilds so that a warm outline allocates nothing.
    std::vector<gb::UiVertex> m_Source;
    std::vector<gb::UiVertex> m_Result;
};

}  // namespace gb::game
