#pragma once

// A vector-layer header that includes a curve: the layer check must reject it.
#include "ostrel/math/curve/Line.h"
