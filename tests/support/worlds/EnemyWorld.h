// The enemy kinds' runtime world (EnemyRuntime.h) as a test fixture: it
// starts before each test and must give every instance back after it.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/worlds/EnemyRuntime.h"

namespace enemies_test {

class EnemyWorld : public ::testing::Test, public EnemyRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

}  // namespace enemies_test
