// The editor's test world: LevelRuntime started for each test and stopped
// after it.
#pragma once

#include <gtest/gtest.h>

#include "tests/Software/Code/editor/tools/LevelRuntime.h"

namespace leveltest {

class LevelWorld : public LevelRuntime, public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { Stop(); }
};

}  // namespace leveltest
