// The scripted use spot through the real update phases: the press that
// counts only with a player character on the spot's mask moved 40 pixels
// left, and only once; the marker that sways there until the press; the
// four dialogue parts one after another; the playable character's use pose
// switching in the 106th step counted from the press, with the props back
// and six fragments from the first one; control back and the sequence flag
// at the end; and a room without a player character, where nothing is read
// from a missing one.
#include <gtest/gtest.h>

#include "Software/Code/base/DrawRecording.h"
#include "tests/support/worlds/SceneWorld.h"
#include "Software/Code/world/level_props/ScriptedUseSpot.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace scripted_use_spot_test {

using namespace sceneworld;

constexpr qwv2::SubsystemTablesFunction kUseSpotSubsystems[] = {
    &qwv2::level_props_pieces_registrations, &qwv2::story_scenes_registrations, &qwv2::static_props_registrations,
    &qwv2::static_props_shared_users_registrations};
constexpr double kX = 300, kY = 150;
constexpr double kUsePose = ToIndex(SpriteId::sprite_1382);
constexpr double kAfterUse = ToIndex(SpriteId::sprPreviewInspector);

class ScriptedUseSpot : public SceneWorld {
protected:
    ScriptedUseSpot() : SceneWorld(kUseSpotSubsystems) {}
    static void Press(gml::GMLInstance* spot) { Fire(spot, gml::kEventMouse, gml::kMousePressedAnywhere); }
    static double Stage(gml::GMLInstance* spot) { return Var(spot, VariableId::talk_stage); }
    static bool Visible(gml::GMLInstance* i) { return gml::script::get(i, Builtin::visible) != 0.0; }
};

TEST_F(ScriptedUseSpot, APressCountsOnlyWithAPlayerOnTheSpotAndOnlyOnce)
{
    struct Case {
        const char* what;
        double px;
        bool uses;
    } cases[] = {
        {"on the spot", kX - 40, true},
        {"overlapping by a pixel", kX - 40 - 15, true},
        {"just clear of it", kX - 40 - 16, false},
        {"at the spot itself", kX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* spot = Put(ObjectId::objScriptedUseSpot, kX, kY);
        gml::GMLInstance* prop = Put(ObjectId::objUseSpotProp, kX + 30, kY);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerCharacterB, c.px, kY, 12);
        EXPECT_EQ(Var(spot, Builtin::image_speed), 0.15);
        Press(spot);
        EXPECT_EQ(Stage(spot), c.uses ? 1.0 : 0.0);
        EXPECT_EQ(Talking(), c.uses);
        EXPECT_EQ(SpriteOf(player), c.uses ? kUsePose : 12.0);
        EXPECT_EQ(Var(player, VariableId::active), c.uses ? 0.0 : 1.0);
        EXPECT_EQ(Visible(prop), !c.uses);
        if (c.uses) {
            EXPECT_EQ(Var(player, VariableId::dir), 0.0) << "facing the spot";
            // A second press, the player still there: nothing more.
            EndDialogue();
            Press(spot);
            EXPECT_EQ(Stage(spot), 1.0);
            EXPECT_FALSE(Talking());
        }
        for (ObjectId kind : {ObjectId::objScriptedUseSpot, ObjectId::objUseSpotProp, ObjectId::objPlayerParent,
                              ObjectId::objDialogueController})
            DestroyAll(kind);
    }
}

TEST_F(ScriptedUseSpot, TheMarkerSwaysOnlyUntilThePress)
{
    gml::GMLInstance* spot = Put(ObjectId::objScriptedUseSpot, kX, kY);
    PutPlayer(ObjectId::objPlayerCharacterB, kX - 40, kY, 12);
    {
        qwv2::props::DrawRecording recording;
        Draw(spot);
        ASSERT_EQ(recording.Draws().size(), 3u) << "shadow, body, marker";
        EXPECT_EQ(recording.Draws()[0].sprite.x, kX + 1);
        EXPECT_EQ(recording.Draws()[0].sprite.colour, 0.0);
        const qwv2::props::SpriteDraw& marker = recording.Draws()[2].sprite;
        EXPECT_EQ(marker.sprite, ToIndex(SpriteId::sprInteractPreviewMarker));
        EXPECT_EQ(marker.frame, 0.0);
        EXPECT_EQ(marker.x, kX - 38) << "2 pixels right at phase 0";
        EXPECT_EQ(marker.y, kY);
        EXPECT_EQ(Var(spot, VariableId::dir), 4.0);
    }
    Press(spot);
    qwv2::props::DrawRecording recording;
    Draw(spot);
    EXPECT_EQ(recording.Draws().size(), 2u) << "no marker once used";
    EXPECT_EQ(Var(spot, VariableId::dir), 4.0);
}

TEST_F(ScriptedUseSpot, PlaysItsFourPartsAndTheUseThenGivesControlBack)
{
    gml::GMLInstance* spot = Put(ObjectId::objScriptedUseSpot, kX, kY);
    gml::GMLInstance* propA = Put(ObjectId::objUseSpotProp, kX + 30, kY);
    gml::GMLInstance* propB = Put(ObjectId::objUseSpotProp, kX + 60, kY + 40);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerCharacterB, kX - 40, kY, 12);
    Set(GlobalSlot::sequence_done, 0.0);
    Press(spot);
    EXPECT_FALSE(Visible(propA));
    EXPECT_FALSE(Visible(propB));
    // Part 0 ends early: part 1 starts at once, the use pose plays on.
    UpdateStep();
    EndDialogue();
    UpdateStep();
    EXPECT_TRUE(Talking());
    EXPECT_EQ(Stage(spot), 2.0);
    const int switched = StepUntil([player] { return SpriteOf(player) == kAfterUse; }, 200);
    EXPECT_EQ(switched + 1, 106) << "106 steps after the step of the press";
    EXPECT_TRUE(Visible(propA));
    EXPECT_TRUE(Visible(propB));
    EXPECT_EQ(Var(propA, Builtin::image_index), 1.0);
    EXPECT_EQ(gml::value_number(propB->Slot(gml::kVarHSpeed)), 1.0);
    const std::vector<gml::GMLInstance*> pieces = Instances(ObjectId::objPropFragment);
    ASSERT_EQ(pieces.size(), 6u);
    int slow = 0;
    for (gml::GMLInstance* piece : pieces) {
        EXPECT_GE(X(piece), kX + 30 - 2);
        EXPECT_LT(X(piece), kX + 30);
        EXPECT_LE(Y(piece), kY - 5) << "all from the first prop";
        EXPECT_GT(Y(piece), kY - 7);
        if (gml::value_number(piece->Slot(gml::kVarFriction)) == 0.15) ++slow;
        const double direction = Var(piece, Builtin::direction);
        EXPECT_TRUE(direction <= 20.0 || direction >= 340.0) << direction;
    }
    EXPECT_EQ(slow, 4);
    EXPECT_EQ(Var(player, VariableId::new_inst), gml::script::get(pieces.back(), Builtin::id));
    EXPECT_EQ(Var(player, VariableId::active), 0.0) << "parts still to come";
    // Parts 2 and 3, then the end.
    for (double stage : {3.0, 4.0}) {
        EndDialogue();
        UpdateStep();
        EXPECT_EQ(Stage(spot), stage);
        EXPECT_TRUE(Talking()) << stage;
    }
    // The spot's own step alone (the level controller writes the same
    // global in its steps).
    Set(GlobalSlot::sequence_done, 0.0);
    use_spot_step(spot, spot);
    EXPECT_EQ(Get(GlobalSlot::sequence_done), 0.0) << "part 3 still shown";
    EndDialogue();
    Flush();
    use_spot_step(spot, spot);
    EXPECT_EQ(Get(GlobalSlot::sequence_done), 1.0);
    EXPECT_EQ(Var(player, VariableId::active), 1.0);
    EXPECT_EQ(Stage(spot), 4.0);
    // Later the flag stays; control is no longer forced once the pose is gone.
    gml::script::set(player, Builtin::sprite_index, 12.0);
    gml::script::set(player, VariableId::active, 0.0);
    Set(GlobalSlot::sequence_done, 0.0);
    use_spot_step(spot, spot);
    EXPECT_EQ(Get(GlobalSlot::sequence_done), 1.0);
    EXPECT_EQ(Var(player, VariableId::active), 0.0);
}

TEST_F(ScriptedUseSpot, WithoutAPlayerCharacterItFinishesWithoutReadingOne)
{
    gml::GMLInstance* spot = Put(ObjectId::objScriptedUseSpot, kX, kY);
    Press(spot);
    EXPECT_EQ(Stage(spot), 0.0);
    gml::script::set(spot, VariableId::talk_stage, 4.0);
    Set(GlobalSlot::sequence_done, 0.0);
    use_spot_step(spot, spot);
    EXPECT_EQ(Get(GlobalSlot::sequence_done), 1.0);
}

}  // namespace scripted_use_spot_test
