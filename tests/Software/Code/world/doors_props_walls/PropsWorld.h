// The test fixture over the props runtime (tests/support/worlds/PropsWorld.h):
// started for each test, and checked at its end for instance records or cores
// left over.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/worlds/PropsWorld.h"

namespace props_test {

class PropsWorld : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }
};

}  // namespace props_test
