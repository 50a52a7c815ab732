#include "ostrel/text/PrivateCharCode.h"

#include <gtest/gtest.h>

using Ostrel::Math::PrivateCharCode;

TEST(PrivateCharCode, SlopeMarksArePrivateUseCodePoints) {
    EXPECT_EQ(PrivateCharCode::SlopeUp, u'\uF8FF');
    EXPECT_EQ(PrivateCharCode::SlopeDown, u'\uF8FE');
}
