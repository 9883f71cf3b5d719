// The player behaviour scripts' runtime world (PlayerRuntime.h) as a test
// fixture: it starts before each test with the default movement keys, and
// must give every instance back after it; the sprite tables are left empty.
#pragma once

#include <gtest/gtest.h>

#include "Software/Code/characters/player_behaviour/CombatTables.h"
#include "Software/Code/characters/player_behaviour/PlayerRuntime.h"

namespace playertest {

class PlayerWorld : public ::testing::Test, public PlayerRuntime {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        DefaultKeys();
    }
    void TearDown() override
    {
        UnbindSprites();
        sprite_tables_build();
        player_anim_end_table_build();
        player_combat_tables_build();
        EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice";
    }
};

}  // namespace playertest
