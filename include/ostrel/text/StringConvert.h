#pragma once

/// The text utilities of the library, one namespace of free functions and
/// constants declared by topic.
#include "ostrel/text/StringConvertCharacters.h"
#include "ostrel/text/StringConvertEnum.h"
#include "ostrel/text/StringConvertRecords.h"
#include "ostrel/text/StringConvertFiles.h"
#include "ostrel/text/StringConvertGuid.h"
#include "ostrel/text/StringConvertPaths.h"
#include "ostrel/text/StringConvertProtect.h"
#include "ostrel/text/StringConvertValues.h"
