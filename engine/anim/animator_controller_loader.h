#pragma once
// Reads animator controllers from JSON (the format is described in content/anim/FORMAT.md).
// A malformed file is reported in the log, naming the file and what is wrong, and
// yields no controller; it never throws.
#include <memory>
#include <string_view>

#include "engine/anim/animator_controller.h"

namespace gb {

class Resources;

// `source` names the text in messages and becomes the controller's name.
std::shared_ptr<const AnimatorController> parse_animator_controller(std::string_view text,
                                                                    std::string_view source);
// content/anim/<name>.json
std::shared_ptr<const AnimatorController> load_animator_controller(const Resources& resources,
                                                                   std::string_view name);

}  // namespace gb
