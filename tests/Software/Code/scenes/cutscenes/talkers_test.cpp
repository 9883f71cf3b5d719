// The talkers through the update phases with the real dialogue controller:
// the approach talker of room 161 (80 px is not near, 79.9 is; dialogues 0
// to 5 in order with room 161's pages; the player frozen facing it; the
// closing toward room 67 written every step; nothing in other rooms); the
// interact talker of room 72 (the press within 64 px, the chain to 8, the
// mouth while its own portrait speaks); the proximity talker (the mask
// enlarged three times, talk_count dialogues, the controls given back and
// the objective's stage, the turn back, a count never set); and the
// dialogue flash cue (60 steps after its line, the fade 10 steps later).
#include "tests/support/worlds/DialogueWorld.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace qwv2 {
SubsystemTables cutscenes_registrations();
SubsystemTables doors_props_walls_registrations();
SubsystemTables interaction_points_registrations();
SubsystemTables static_props_registrations();
}  // namespace qwv2

namespace talkers_test {

using namespace dialogueworld;
namespace script = gml::script;

constexpr qwv2::SubsystemTablesFunction kTalkersSubsystems[] = {
    &qwv2::cutscenes_registrations, &qwv2::doors_props_walls_registrations, &qwv2::interaction_points_registrations,
    &qwv2::static_props_registrations};

class Talkers : public DialogueWorld {
protected:
    Talkers() : DialogueWorld(kTalkersSubsystems) {}
    // Ticks, pressing through every dialogue shown, until the test holds
    // (at most `limit` ticks); the dialogue numbers started on the way,
    // read from the caller's counter as each controller appears.
    template <class Done>
    std::vector<double> TalkThrough(gml::GMLInstance* talker, VariableId counter, Done done, int limit = 2000)
    {
        std::vector<double> started;
        double last = 0;
        for (int tick = 0; tick < limit && !done(); ++tick) {
            Tick(Talking());
            const double dialogue = DialogueId();
            if (dialogue != 0 && dialogue != last) started.push_back(Var(talker, counter) - 1);
            last = dialogue;
        }
        return started;
    }
    // The id of the dialogue controller shown, 0 without one (a new
    // controller may take the record the last one left).
    static double DialogueId() { return Talking() ? script::get(Dialogue(), Builtin::id) : 0; }
    static gml::GMLInstance* Player(double x, double y) { return PutPlayer(ObjectId::objPlayerWithUseKey, x, y, 1); }
    static double Angle(gml::GMLInstance* i) { return script::get(i, Builtin::image_angle); }
};

TEST_F(Talkers, TheApproachTalkerStartsWithinEightyPixelsOfRoom161Only)
{
    struct Case {
        const char* what;
        int32_t room;
        double distance;
        bool talks;
    } cases[] = {
        {"exactly 80 px", ToIndex(RoomId::room_161), 80, false},
        {"79.9 px", ToIndex(RoomId::room_161), 79.9, true},
        {"beside it in another room", kPlainRoom, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.room);
        gml::GMLInstance* talker = Put(ObjectId::objApproachTalker, 300, 200);
        gml::GMLInstance* player = Player(300 - c.distance, 200);
        Tick(false);
        EXPECT_EQ(Talking(), c.talks);
        EXPECT_EQ(Var(talker, VariableId::talk_next), c.talks ? 1 : 0);
        EXPECT_EQ(Var(player, VariableId::control_enabled), c.talks ? 0 : 1);
        EXPECT_EQ(Var(player, VariableId::aim_enabled), c.talks ? 0 : 1);
        if (c.talks) {
            EXPECT_EQ(Var(player, VariableId::body_angle), 0) << "the player faces the talker";
            EXPECT_EQ(Angle(talker), 10) << "a turn of at most 10 degrees toward the player";
        }
        DestroyAll(ObjectId::objDialogueController);
        gml::instance_destroy(talker);
        gml::instance_destroy(player);
        Flush();
    }
}

TEST_F(Talkers, TheApproachTalkerRunsDialoguesZeroToFiveThenClosesTowardTheInterlude)
{
    Enter(ToIndex(RoomId::room_161));
    gml::GMLInstance* talker = Put(ObjectId::objApproachTalker, 300, 200);
    gml::GMLInstance* player = Player(250, 200);
    std::vector<double> pages;
    std::vector<double> started;
    double last = 0;
    for (int tick = 0; tick < 2000 && (Var(talker, VariableId::talk_next) < 6 || Talking()); ++tick) {
        Tick(Talking());
        const double dialogue = DialogueId();
        if (dialogue != 0 && dialogue != last) {
            started.push_back(Var(talker, VariableId::talk_next) - 1);
            pages.push_back(Var(Dialogue(), VariableId::last_page) + 1);
        }
        last = dialogue;
        EXPECT_EQ(Var(player, VariableId::control_enabled), 0);
    }
    EXPECT_EQ(started, (std::vector<double>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(pages, (std::vector<double>{1, 1, 4, 1, 2, 1})) << "room 161's pages";
    Set(VariableId::transition_angle, 180);
    Set(VariableId::transition_closing, 0);
    Tick(false);
    EXPECT_EQ(Get(VariableId::transition_closing), 1);
    EXPECT_EQ(Get(VariableId::transition_to_room), 1);
    EXPECT_EQ(Get(VariableId::transition_room), ToIndex(RoomId::room_67));
    EXPECT_EQ(Get(VariableId::transition_track_change), 1);
    EXPECT_EQ(Track(), "\\Ashfall.mp3");
    EXPECT_EQ(Get(GlobalSlot::next_room), ToIndex(RoomId::room_162));
    EXPECT_DOUBLE_EQ(Get(VariableId::transition_angle), 180 + 10.5 - 15) << "the closing slowed to 4.5 a step";
    Tick(false);
    EXPECT_DOUBLE_EQ(Get(VariableId::transition_angle), 180 + 2 * (10.5 - 15)) << "written again every step";
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0) << "never given back";
}

TEST_F(Talkers, TheInteractTalkerOpensOnAPressWithin64PixelsAndChainsToEight)
{
    Enter(ToIndex(RoomId::room_72));
    struct Case {
        const char* what;
        double distance;
        bool opens;
    } cases[] = {{"64 px", 64, false}, {"63.9 px", 63.9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* talker = Put(ObjectId::objInteractTalker, 300, 200);
        gml::GMLInstance* player = Player(300 - c.distance, 200);
        Fire(talker, gml::kEventMouse, gml::kMousePressedAnywhere);
        EXPECT_EQ(Talking(), c.opens);
        EXPECT_EQ(Var(talker, VariableId::talker_talk_next), c.opens ? 1 : 0);
        if (c.opens) {
            Fire(talker, gml::kEventMouse, gml::kMousePressedAnywhere);
            Tick(false);
            EXPECT_EQ(Var(talker, VariableId::talker_talk_next), 1) << "the step of that tick finds dialogue 0";
            const std::vector<double> started = TalkThrough(
                talker, VariableId::talker_talk_next, [] { return false; }, 400);
            EXPECT_EQ(started, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "the press's 0, then the step's";
            EXPECT_EQ(Var(talker, VariableId::talker_talk_next), 9);
        }
        DestroyAll(ObjectId::objDialogueController);
        gml::instance_destroy(talker);
        gml::instance_destroy(player);
        Flush();
    }
}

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
