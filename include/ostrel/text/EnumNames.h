#pragma once

// The enumeration-name traits now live in the platform layer, each
// specialisation beside its enumeration; this header stays for includers.
#include "ostrel/platform/EnumNames.h"
