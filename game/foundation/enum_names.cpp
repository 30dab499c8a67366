#include "game/foundation/enum_names.h"
