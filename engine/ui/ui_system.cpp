#include "engine/ui/ui_system.h"

namespace gb {

void UiSystem::dispatch_input() { (void)engine_; }
void UiSystem::layout() {}

}  // namespace gb
