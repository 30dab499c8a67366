#pragma once
// Finding scene objects the way scripts name them: a name, or a path "a/b/c" of names
// whose last part is the object and whose earlier parts are its nearest ancestors.
#include <string>
#include <string_view>

namespace gb {
class Engine;
class Object;
class Text;
}  // namespace gb

namespace gb::app {

// "Canvas/Menu/Title": the names from the scene's root down to the object.
std::string object_path(const Object& object);
// Whether the object's path ends with `name_or_path`, at a name boundary.
bool names_object(const Object& object, std::string_view name_or_path);

// The first visible text object, in draw order, that the name or path names.
Text* find_visible_text(Engine& engine, std::string_view name_or_path);

}  // namespace gb::app
