#include "game/scenes/indexed_click.h"

#include "engine/core/component.h"
#include "engine/ui/button.h"

namespace gb::game {

void BindIndexedClick(gb::Button& button, gb::Component& target, const char* method, int argument,
                      const std::string& shown) {
    // add_method checks the name where it is bound, like every other button.
    button.on_click().add_method(target, method, argument, target.type_name() + "." + method + "(" + shown + ")");
}

}  // namespace gb::game
