// The creation code of the level controller of OPENING ROUND's first floor,
// normal and hard, in the generated rooms: the floor entered with another
// level's number (the game start's 0 when the demo switch enters it
// straight, or a number left from an earlier level) is played as OPENING
// ROUND, level 5, whose score target the results then show; entered with
// its own number, it keeps it. In every difficulty mode.
#include <gtest/gtest.h>

#include "BodyEffects.h"
#include "KeyedRoomsWorld.h"
#include "Software/Code/level/creation_code/LevelNumberBodies.h"

namespace keyedrooms {
namespace {

using namespace bodyeffects;

constexpr double kOpeningRound = 5;

TEST_F(KeyedRoomsWorld, AFirstFloorEnteredWithAnotherLevelsNumberIsPlayedAsItsOwnLevel)
{
    const struct {
        const char* what;
        double before;
    } cases[] = {{"the game start's number", 0}, {"its own number", kOpeningRound}, {"an earlier level's", 3}};
    const BodyEffects row{"icc_110_110038", {is(GlobalSlot::current_level, kOpeningRound)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int checked = 0;
        for (double mode : {0.0, 1.0, 2.0}) {
            SetGlobal(GlobalSlot::hard_mode, mode);
            for (const InstanceCodeKey& key : kGeneratedInstanceCodeKeys) {
                if (key.body != CreationCodeBody::icc_110_110038) continue;
                SetGlobal(GlobalSlot::current_level, c.before);
                ASSERT_TRUE(Enter(ToIndex(key.room)));
                check_key(ToIndex(key.room), key.instanceId, row, mode);
                ++checked;
            }
        }
        EXPECT_EQ(checked, 3 * 2) << "both first floors, in every mode";
    }
    EXPECT_EQ(std::size(qwv2::creation_code::kLevelNumberBodies), 1u);
}

}  // namespace
}  // namespace keyedrooms
