#pragma once
// The fishing line: a two-point line from the rod tip to the float. Animation events of the
// cast draw it out and pull it back.
#include "engine/core/component.h"

namespace gb {
class LineRenderer;
class Object;
}  // namespace gb

namespace gb::game {

class LineRenderController : public gb::Component {
public:
    LineRenderController() : Component("LineRenderController") {
        bind_method("PUB_Start_DoLineRender", [this] { PUB_Start_DoLineRender(); });
        bind_method("PUB_Back_DoLineRender", [this] { PUB_Back_DoLineRender(); });
    }

    // Scene data.
    gb::Object* m_StartPos = nullptr;
    gb::Object* m_EndPos = nullptr;
    gb::LineRenderer* m_LineRenderer = nullptr;

    // Point 0 at the start, point 1 at the end.
    void PUB_Start_DoLineRender();
    // The two points change places.
    void PUB_Back_DoLineRender();
};

}  // namespace gb::game
