#pragma once

// The back control o_geri and the back key: see back_routes.h.
#include "game/frame/back_routes.h"
