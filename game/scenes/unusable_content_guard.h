#pragma once
// Stops its scene when a content file the scene needs turns out unusable, at build or
// later (a controller set when a part is first shown): the next frame loads the error
// screen in its place. One check of one flag a frame.
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace gb::game {

class UnusableContentGuard : public gb::Component {
public:
    // `failed_scene` is where the guard writes its scene's name for the error screen.
    UnusableContentGuard(std::string scene, std::shared_ptr<std::string> failed_scene)
        : Component("UnusableContentGuard"), m_Scene(std::move(scene)), m_FailedScene(std::move(failed_scene)) {}

    void Update() override;

private:
    std::string m_Scene;
    std::shared_ptr<std::string> m_FailedScene;
    bool m_Stopped = false;
};

}  // namespace gb::game
