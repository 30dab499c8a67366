#include "game/scenes/indexed_click.h"

#include <memory>

#include "engine/core/component.h"
#include "engine/ui/button.h"

namespace gb::game {

void BindIndexedClick(gb::Button& button, gb::Component& target, const char* method, int argument,
                      const std::string& shown) {
    std::weak_ptr<gb::Component> weak = target.weak_from_this();
    button.on_click().add(
        [weak, method, argument] {
            if (auto locked = weak.lock()) locked->call_method(method, argument);
        },
        target.type_name() + "." + method + "(" + shown + ")");
}

}  // namespace gb::game
