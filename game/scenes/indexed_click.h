#pragma once
// A button whose click calls a named method of a component with a whole-number argument. The
// click is named "Type.Method(shown)", so buttons calling one method with different arguments
// can each be pressed by name.
#include <string>

namespace gb {
class Button;
class Component;
}  // namespace gb

namespace gb::game {

void BindIndexedClick(gb::Button& button, gb::Component& target, const char* method, int argument,
                      const std::string& shown);

inline void BindIndexedClick(gb::Button& button, gb::Component& target, const char* method, int argument) {
    BindIndexedClick(button, target, method, argument, std::to_string(argument));
}

}  // namespace gb::game
