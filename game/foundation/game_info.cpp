#include "game/foundation/game_info.h"
