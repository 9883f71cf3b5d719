// The least form of the finishers: at the end of its animation a finisher
// leaves the victim's corpse where it lay, brings the character back as its
// sprite names and is gone; its draw holds the victim's last frame.
#include <gtest/gtest.h>

#include "Software/Code/characters/executions/FinisherStandIns.h"
#include "tests/Software/Code/characters/weapons/WeaponsWorld.h"

namespace {

using namespace weapons_test;

class FinisherStandIns : public WeaponsWorld {};

TEST_F(FinisherStandIns, AnimationEndLeavesTheCorpseAndBringsTheCharacterBack)
{
    struct Case {
        const char* name;
        ObjectId finisher;
        int32_t sprite;
        ObjectId character;
        double pose;
    } cases[] = {
        {"unarmed swing", ObjectId::objExecutionPressSwings, 19, ObjectId::objPlayerWithUseKey, 9},
        {"other finisher, same finish", ObjectId::objExecutionGoreStrike, 19, ObjectId::objPlayerWithUseKey, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* finisher = Put(c.finisher, 200, 200);
        finisher_stand_in_create(finisher, finisher);
        EXPECT_GT(Get(finisher, Builtin::image_speed), 0);
        script::set(finisher, Builtin::sprite_index, c.sprite);
        script::set(finisher, Builtin::image_angle, -150);
        script::set(finisher, VariableId::victim_sprite, 45);
        script::set(finisher, VariableId::start_x, 100);
        script::set(finisher, VariableId::start_y, 100);
        finisher_stand_in_animation_end(finisher, finisher);
        EXPECT_FALSE(Alive(finisher));
        ASSERT_EQ(Count(ObjectId::objEnemyCorpse), 1u);
        GMLInstance* corpse = All(ObjectId::objEnemyCorpse)[0];
        EXPECT_EQ(Get(corpse, Builtin::sprite_index), 45);
        EXPECT_EQ(Get(corpse, Builtin::x), 200);
        EXPECT_EQ(Get(corpse, Builtin::image_angle), -150);
        std::vector<GMLInstance*> characters = All(c.character);
        ASSERT_EQ(characters.size(), 1u);
        EXPECT_EQ(Get(characters[0], Builtin::sprite_index), c.pose);
        Flush();
        for (ObjectId object : {ObjectId::objEnemyCorpse, c.character, ObjectId::objComboScorePopup})
            for (GMLInstance* i : All(object)) gml::instance_destroy(i);
        Flush();
    }
}

}  // namespace
