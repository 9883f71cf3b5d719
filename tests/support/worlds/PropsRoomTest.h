// A test fixture over PropsRuntime: the runtime started before each case,
// room 2 entered again and every record checked freed after it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "tests/support/worlds/PropsRuntime.h"

namespace props_test {

class PropsRoomTest : public ::testing::Test, public PropsRuntime {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    void TearDown() override
    {
        EnterRoom(2);
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
    }
    static void EnterRoom(int32_t room)
    {
        const script::Value index(room);
        gml::room_set(index);
    }
};

}  // namespace props_test
