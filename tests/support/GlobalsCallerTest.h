// A test fixture for scripts that read and write script globals alone: the
// runtime started with the game's variable and global counts and nothing
// else, and one live instance to call the scripts from.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "tests/support/ScriptWorld.h"

namespace worldsupport {

class GlobalsCallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            runtime_.Start({.variableCount = kGameVariableCount, .globalCount = kGameGlobalCount, .globals = true}));
        self_ = std::make_unique<gml::GMLInstance>();
        self_->MarkLive();
    }
    void TearDown() override
    {
        self_.reset();
        EXPECT_TRUE(runtime_.Stop());
    }

    gml::HeadlessRuntime runtime_;
    std::unique_ptr<gml::GMLInstance> self_;
};

}  // namespace worldsupport
