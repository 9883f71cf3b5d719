// The creation code of the level controller of each furnished level's first
// floor, normal and hard, in the generated rooms: the floor entered with
// another level's number (the game start's 0 when the demo switch enters it
// straight, or a number left from another level) is played as its own
// level, whose score target the results then show; entered with its own
// number, it keeps it. In every difficulty mode.
#include <gtest/gtest.h>

#include "BodyEffects.h"
#include "KeyedRoomsWorld.h"
#include "Software/Code/level/creation_code/LevelNumberBodies.h"

namespace keyedrooms {
namespace {

using namespace bodyeffects;

TEST_F(KeyedRoomsWorld, AFirstFloorEnteredWithAnotherLevelsNumberIsPlayedAsItsOwnLevel)
{
    // Each first floor and its level's number in the chapter tables.
    const struct {
        const char* what;
        int32_t room;
        double level;
    } floors[] = {
        {"BELOW DECK", 11, 1},     {"BELOW DECK, hard", 311, 1},    {"CASEFILE", 58, 2},  {"CASEFILE, hard", 313, 2},
        {"COLD PRESS", 69, 3},     {"COLD PRESS, hard", 315, 3},    {"LAST TAKE", 76, 4}, {"LAST TAKE, hard", 318, 4},
        {"OPENING ROUND", 110, 5}, {"OPENING ROUND, hard", 321, 5},
    };
    int keys = 0;
    for (const InstanceCodeKey& key : kGeneratedInstanceCodeKeys) keys += key.body == CreationCodeBody::icc_11_111038;
    EXPECT_EQ(keys, static_cast<int>(std::size(floors))) << "one key on each first floor, none elsewhere";
    for (const auto& floor : floors) {
        SCOPED_TRACE(floor.what);
        const InstanceCodeKey* controller = nullptr;
        for (const InstanceCodeKey& key : kGeneratedInstanceCodeKeys)
            if (key.body == CreationCodeBody::icc_11_111038 && ToIndex(key.room) == floor.room) controller = &key;
        ASSERT_NE(controller, nullptr) << "the floor's level controller has the key";
        const BodyEffects row{"icc_11_111038", {is(GlobalSlot::current_level, floor.level)}};
        const struct {
            const char* what;
            double before;
        } entries[] = {
            {"the game start's number", 0}, {"its own number", floor.level}, {"the next level's", floor.level + 1}};
        for (const auto& entry : entries) {
            SCOPED_TRACE(entry.what);
            for (double mode : {0.0, 1.0, 2.0}) {
                SetGlobal(GlobalSlot::hard_mode, mode);
                SetGlobal(GlobalSlot::current_level, entry.before);
                ASSERT_TRUE(Enter(floor.room));
                check_key(floor.room, controller->instanceId, row, mode);
            }
        }
    }
    EXPECT_EQ(std::size(qwv2::creation_code::kLevelNumberBodies), 1u);
}

}  // namespace
}  // namespace keyedrooms
