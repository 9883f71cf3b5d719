// The talkers through the update phases with the real dialogue controller
// and the cutscenes' tables alone: the interact talker's mouth while its own
// portrait speaks; the proximity talker (the mask enlarged three times,
// talk_count dialogues, the controls given back and the objective's stage,
// the turn back, a count never set); and the dialogue flash cue (60 steps
// after its line, the fade 10 steps later). (The approach talker of room 161
// and the interact talker's press and chain, which meet the doors', the
// interaction points' and the still props' objects and the controller's end
// step, are cases of the game root's tests: cutscenes_played_test.cpp.)
#include "tests/support/worlds/CutsceneRooms.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace talkers_test {

using namespace cutscenerooms;
namespace script = gml::script;

using Talkers = cutscenerooms::TalkersRoom;

TEST_F(Talkers, TheInteractTalkersMouthMovesOnlyWhileItsOwnPortraitSpeaks)
{
    gml::GMLInstance* talker = Put(ObjectId::objInteractTalker, 300, 200);
    SetVar(talker, VariableId::talker_talk_next, 9);
    script::set(talker, Builtin::image_index, 0.5);
    Tick(false);
    EXPECT_EQ(script::get(talker, Builtin::image_index), 0.5) << "without a dialogue the frame is kept";
    Start(talker, 0);
    Set(VariableId::portrait, ToIndex(SpriteId::sprite_1539));
    Tick(false);
    Tick(false);
    EXPECT_NEAR(script::get(talker, Builtin::image_index), 0.7, 1e-9);
    Set(VariableId::portrait, ToIndex(SpriteId::sprite_2804));
    Tick(false);
    EXPECT_EQ(script::get(talker, Builtin::image_index), 0);
}

TEST_F(Talkers, TheProximityTalkerTalksOnceThePlayerIsWithinItsTripledMask)
{
    struct Case {
        const char* what;
        double count;  // -1: never set
        double playerX;
        double frame;
        std::vector<double> started;
        bool released;
    } cases[] = {
        {"two dialogues, found by the tripled mask", 2, 325, 0, {0, 1}, true},
        {"outside the tripled mask", 2, 340, 0, {}, false},
        {"placed at a later frame", 2, 305, 1, {}, false},
        {"a count never set", -1, 325, 0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(GlobalSlot::objective_stage, 0);
        gml::GMLInstance* talker = Create(ObjectId::objProximityTalker, 300, 200);
        script::set(talker, Builtin::image_index, c.frame);
        if (c.count >= 0) SetVar(talker, VariableId::talk_count, c.count);
        gml::GMLInstance* player = Player(c.playerX, 200);
        SetVar(player, VariableId::control_enabled, 1);
        const std::vector<double> started = TalkThrough(
            talker, VariableId::scene_talk_next, [] { return Get(GlobalSlot::objective_stage) == 1; }, 200);
        EXPECT_EQ(started, c.started);
        // With the player still near, the talker is found again at once.
        EXPECT_EQ(Var(talker, VariableId::talk_state), c.released ? 1 : 0);
        EXPECT_EQ(Get(GlobalSlot::objective_stage), c.released ? 1 : 0);
        EXPECT_EQ(Var(player, VariableId::control_enabled), 1);
        EXPECT_EQ(script::get(talker, Builtin::image_xscale), 1);
        gml::instance_destroy(talker);
        gml::instance_destroy(player);
        Flush();
    }
}

TEST_F(Talkers, TheProximityTalkerFreezesThePlayerAndTurnsBackToItsPlacedAngle)
{
    gml::GMLInstance* talker = Create(ObjectId::objProximityTalker, 300, 200);
    script::set(talker, Builtin::image_angle, 90);
    Fire(talker, gml::kEventCreate, 0);
    SetVar(talker, VariableId::talk_count, 1);
    gml::GMLInstance* player = Player(320, 200);
    Tick(false);
    Tick(false);
    EXPECT_TRUE(Talking());
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0);
    EXPECT_EQ(Var(player, VariableId::body_angle), 180) << "facing the talker";
    EXPECT_EQ(Angle(talker), 80) << "turning toward the player";
    DestroyAll(ObjectId::objDialogueController);
    MoveTo(player, 500, 200);
    Tick(false);
    EXPECT_EQ(Var(talker, VariableId::talk_state), 2);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1);
    EXPECT_EQ(Var(player, VariableId::aim_enabled), 1);
    EXPECT_EQ(Angle(talker), 90) << "turned back in the same step";
}

TEST_F(Talkers, TheFlashCueFlashesSixtyStepsAfterItsLineAndFadesTenLater)
{
    gml::GMLInstance* cue = Put(ObjectId::objDialogueFlashCue, 0, 0);
    gml::GMLInstance* marker = Put(ObjectId::objSceneMarker, 10, 10);
    script::set(marker, Builtin::visible, 0);
    gml::GMLInstance* dialogue = Start(cue, 0);
    FillPages(dialogue, 2);
    SetVar(dialogue, VariableId::page, 1);
    SetLine(dialogue, VariableId::line_top, 1, "GUESS IT'LL MAKE THE PRESS HAPPY");
    Tick(false);
    EXPECT_EQ(Var(cue, VariableId::cue_state), 0) << "a line missing its comma is not the cue";
    SetLine(dialogue, VariableId::line_top, 0, "GUESS IT'LL MAKE THE PRESS HAPPY,");
    Tick(false);
    EXPECT_EQ(Var(cue, VariableId::cue_state), 0) << "only the page shown counts";
    SetVar(dialogue, VariableId::page, 0);
    Tick(false);
    EXPECT_EQ(Var(cue, VariableId::cue_state), 1);
    DestroyAll(ObjectId::objDialogueController);
    int flashAt = 0;
    for (int tick = 1; tick <= 80 && flashAt == 0; ++tick) {
        Tick(false);
        if (Var(cue, VariableId::cue_state) == 2) flashAt = tick;
    }
    EXPECT_EQ(flashAt, 60) << "the 60th step after the line";
    EXPECT_EQ(Get(VariableId::screen_flash), 1);
    EXPECT_EQ(script::get(marker, Builtin::visible), 1);
    for (int tick = 0; tick < 9; ++tick) Tick(false);
    EXPECT_EQ(script::get(marker, Builtin::image_alpha), 1);
    Tick(false);
    EXPECT_NEAR(script::get(marker, Builtin::image_alpha), 0.99, 1e-9);
    for (int tick = 0; tick < 120; ++tick) Tick(false);
    EXPECT_TRUE(Instances(ObjectId::objSceneMarker).empty()) << "destroyed once faded";
}

}  // namespace talkers_test
