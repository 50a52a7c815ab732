#pragma once

// A text header that includes geometry: the layer check must reject it.
#include "ostrel/math/vector/Point.h"
