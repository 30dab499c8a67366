#pragma once
// Binds the engine's save store to Common while the scene lives, so that no static pointer
// outlives the store when the scene (or the engine) goes away.
#include "engine/core/component.h"
#include "game/foundation/common.h"

namespace gb::game {

class SceneStoreBinding : public gb::Component {
public:
    explicit SceneStoreBinding(gb::SaveStore& store) : Component("SceneStoreBinding"), m_Store(&store) {
        Common::BindStore(m_Store);
    }
    void OnDestroy() override {
        if (Common::Store() == m_Store) Common::BindStore(nullptr);
    }

private:
    gb::SaveStore* m_Store;
};

}  // namespace gb::game
