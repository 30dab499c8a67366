#include "game/foundation/sound_ids.h"
