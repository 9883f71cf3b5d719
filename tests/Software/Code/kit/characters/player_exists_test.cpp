// Whether a playable character is present: only the seventeen playable
// characters count, not the player parent's other children.
#include <gtest/gtest.h>

#include "tests/support/LevelRoom.h"
#include "Software/Code/kit/characters/PlayerExists.h"

namespace choicetest {
namespace {

class PlayerExistsTest : public LevelRoom {
protected:
    double Ask()
    {
        Value result;
        player_exists(result.out(), self_.get(), self_.get());
        return result.Number();
    }
};

TEST_F(PlayerExistsTest, OnlyTheSeventeenPlayableCharactersCount)
{
    const int32_t kPlayable[] = {1805, 2157, 1048, 2104, 1225, 1347, 1199, 35,  866,
                                 859,  266,  763,  185,  1051, 169,  324,  1067};
    EXPECT_EQ(Ask(), 0.0);
    for (int32_t character : kPlayable) {
        Create(character);
        EXPECT_EQ(Ask(), 1.0) << character;
        Clear(ObjectId::objPlayerParent);
        EXPECT_EQ(Ask(), 0.0) << character;
    }
    // Other children of the player parent, and the parent itself.
    for (int32_t other : {143, 2126, 85, 36}) {
        Create(other);
        EXPECT_EQ(Ask(), 0.0) << other;
    }
}

}  // namespace
}  // namespace choicetest
