// The shared scripts' runtime world (ShootRuntime.h) as a test fixture: it
// starts before each test and must give every instance back after it.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/worlds/ShootRuntime.h"

namespace shared_test {

class ShootWorld : public ::testing::Test, public ShootRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

}  // namespace shared_test
