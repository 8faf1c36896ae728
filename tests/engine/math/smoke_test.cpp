/*
 * Turns forward by 90 degrees about y and expects right.
 */
#include <gtest/gtest.h>
#include "engine/math/quaternion.h"
TEST(Smoke, Builds) { EXPECT_EQ(engine::Quaternion::Euler(0, 90, 0) * engine::Vector3::Forward(), engine::Vector3::Right()); }
