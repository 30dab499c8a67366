#include "platform/headless/headless_renderer.h"
