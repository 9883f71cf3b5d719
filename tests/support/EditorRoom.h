// The editor preset: EditorRuntime started for each test and stopped
// after it.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/EditorRuntime.h"

namespace leveltest {

class EditorRoom : public EditorRuntime, public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override { Stop(); }
};

}  // namespace leveltest
