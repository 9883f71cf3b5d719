// The two freeze-frame film burns driven tick by tick (draw, then the
// update phases): the intermission burn's take-over of the player at the
// left edge, the freeze that hides the room, the burn to white and the
// globals and room it leaves for; the scene burn's start by its scene, its
// fades from and to white and the room it leaves for; a lost surface made
// again; the smear drawn from a copy of the frame, never into itself.
#include <gtest/gtest.h>

#include <string>

#include "FilmBurnWorld.h"

namespace cardstest {

namespace {

class IntermissionBurn : public FilmBurnWorld {
protected:
    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objIntermissionFilmBurn, ObjectId::objPlayerWithUseKey, ObjectId::objWall,
                                ObjectId::objHitDecal, ObjectId::objGameController})
            Clear(object);
        FilmBurnWorld::TearDown();
    }
    gml::GMLInstance* Player(double x)
    {
        gml::GMLInstance* player = Create(ObjectId::objPlayerWithUseKey, x, 200);
        gml::script::set(player, VariableId::control_enabled, 1);
        gml::script::set(player, VariableId::aim_enabled, 1);
        gml::script::set(player, gml::script::Builtin::image_speed, 0);
        return player;
    }
    static double X(gml::GMLInstance* i) { return gml::script::get(i, gml::script::Builtin::x); }
    static double Y(gml::GMLInstance* i) { return gml::script::get(i, gml::script::Builtin::y); }
    static bool Visible(gml::GMLInstance* i) { return gml::script::get(i, gml::script::Builtin::visible) != 0; }
};

struct TakeOverCase {
    const char* name;
    double startX;
    bool takenOver;
    double xAfter;
    double burnPhase;
};

TEST_F(IntermissionBurn, ThePlayerIsTakenOverBelowSixtyFourAndFrozenAtFortyEight)
{
    const TakeOverCase cases[] = {
        {"at 64 it is left alone", 64, false, 64, 0},
        {"just below 64 it is taken and walked half a pixel", 63.9, true, 63.4, 0},
        {"at 48 the view freezes in the same step", 48, true, 48, 1},
        {"far past 48 the view freezes without a walk", 20, true, 20, 1},
    };
    for (const TakeOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* burn = Create(ObjectId::objIntermissionFilmBurn, 0, 0);
        gml::GMLInstance* player = Player(c.startX);
        Step(burn);
        EXPECT_EQ(X(player), c.xAfter);
        EXPECT_EQ(Own(player, VariableId::control_enabled), c.takenOver ? 0 : 1);
        EXPECT_EQ(Own(player, VariableId::aim_enabled), c.takenOver ? 0 : 1);
        EXPECT_EQ(Own(player, VariableId::facing), c.takenOver ? 180 : 0);
        EXPECT_EQ(Own(burn, VariableId::burn_phase), c.burnPhase);
        Clear(ObjectId::objIntermissionFilmBurn);
        Clear(ObjectId::objPlayerWithUseKey);
    }
}

// Frozen, burnt to white, and 700 steps after the freeze the next scene's
// texts, track and rooms are written and the transition room is asked for.
TEST_F(IntermissionBurn, TheViewFreezesBurnsToWhiteAndTheTransitionRoomFollows)
{
    gml::GMLInstance* burn = Create(ObjectId::objIntermissionFilmBurn, 0, 0);
    gml::GMLInstance* player = Player(58);
    SetBuiltin(player, gml::kVarSpriteIndex, 5);
    int walked = 0;
    while (Own(burn, VariableId::burn_phase) == 0 && walked < 100) {
        Tick(burn);
        ++walked;
    }
    // 20 steps of half a pixel from 58 to 48, the freeze in the 21st.
    EXPECT_EQ(walked, 21);
    EXPECT_EQ(X(player), 48);
    EXPECT_FALSE(Visible(player)) << "the room's instances are hidden behind the frozen frame";
    EXPECT_EQ(AlarmSteps(burn, 0), 180);
    EXPECT_EQ(AlarmSteps(burn, 1), 700);

    int smearFrom = 0, glitchFrom = 0, whiteAt = 0, roomAt = 0;
    for (int tick = 1; tick <= 720 && roomAt == 0; ++tick) {
        Tick(burn);
        if (smearFrom == 0 && Own(burn, VariableId::smear_zoom) > 1) smearFrom = tick;
        if (glitchFrom == 0 && Own(burn, VariableId::glitch_level) > 0) glitchFrom = tick;
        if (whiteAt == 0 && Own(burn, VariableId::burn_progress) == 1) whiteAt = tick;
        if (RoomRequest() >= 0) roomAt = tick;
    }
    // The 201st draw passes 0.5 and the step after it starts the smear; the
    // 281st passes 0.7; the silhouette is opaque from about the 400th draw
    // on (the sums of 0.0025 may take one draw more).
    EXPECT_NEAR(smearFrom, 201, 1);
    EXPECT_NEAR(glitchFrom, 281, 1);
    EXPECT_NEAR(whiteAt, 400, 2);
    EXPECT_EQ(Own(burn, VariableId::edge_glow), 1);
    EXPECT_EQ(roomAt, 700);
    EXPECT_EQ(RoomRequest(), ToIndex(RoomId::rmSceneTitleCard));
    EXPECT_EQ(GlobalText(GlobalSlot::act_subtitle_text), "INTERVAL");
    EXPECT_EQ(GlobalText(GlobalSlot::act_label), "Act Five");
    EXPECT_EQ(GlobalText(GlobalSlot::scene_title), "FIRST SCAR");
    EXPECT_EQ(GlobalText(GlobalSlot::scene_number_text), "17TH SCENE");
    EXPECT_EQ(GlobalText(GlobalSlot::scene_music_track), "C:\\game\\Orbit.mp3");
    EXPECT_EQ(GlobalNumber(GlobalSlot::current_level_room), ToIndex(RoomId::rmActTitle));
    EXPECT_EQ(GlobalNumber(GlobalSlot::act_card_next_room), ToIndex(RoomId::room_247));
    EXPECT_EQ(GlobalNumber(GlobalSlot::transition_from_menu), 0);
}

struct HidingCase {
    const char* name;
    bool withSprite;
    double depth;
    bool visibleAfter;
};

// Every instance with a sprite is hidden at the freeze (those at depth -20
// or below without being drawn into the frame); one without a sprite, the
// burn itself among them, stays visible. The walls are put back where they
// stood after being drawn in the view's frame.
TEST_F(IntermissionBurn, TheFreezeHidesWhatHasASpriteAndPutsTheWallsBack)
{
    const HidingCase cases[] = {
        {"a decal in the room", true, 0, false},
        {"a decal above the frozen layers", true, -25, false},
        {"an instance without a sprite", false, 0, true},
    };
    gml::GMLInstance* burn = Create(ObjectId::objIntermissionFilmBurn, 0, 0);
    std::vector<gml::GMLInstance*> placed;
    for (const HidingCase& c : cases) {
        gml::GMLInstance* i = Create(ObjectId::objHitDecal, 200, 100);
        SetBuiltin(i, gml::kVarSpriteIndex, c.withSprite ? 5 : -1);
        SetBuiltin(i, gml::kVarDepth, c.depth);
        SetBuiltin(i, gml::kVarVisible, 1);
        placed.push_back(i);
    }
    gml::GMLInstance* wall = Create(ObjectId::objWall, 96, 64);
    Player(40);
    Step(burn);
    ASSERT_EQ(Own(burn, VariableId::burn_phase), 1);
    for (size_t n = 0; n < placed.size(); ++n) EXPECT_EQ(Visible(placed[n]), cases[n].visibleAfter) << cases[n].name;
    EXPECT_TRUE(Visible(burn));
    EXPECT_EQ(X(wall), 96);
    EXPECT_EQ(Y(wall), 64);
}

// Without a player there is nobody to take over: the burn waits.
TEST_F(IntermissionBurn, WithoutAPlayerTheBurnWaits)
{
    gml::GMLInstance* burn = Create(ObjectId::objIntermissionFilmBurn, 0, 0);
    for (int tick = 0; tick < 10; ++tick) Tick(burn);
    EXPECT_EQ(Own(burn, VariableId::burn_phase), 0);
    EXPECT_LT(AlarmSteps(burn, 1), 0) << "no alarm set";
}

TEST_F(IntermissionBurn, ALostFrameIsMadeAgainAndTheBurnGoesOn)
{
    gml::GMLInstance* burn = Create(ObjectId::objIntermissionFilmBurn, 0, 0);
    Player(40);
    Step(burn);
    ASSERT_EQ(Own(burn, VariableId::burn_phase), 1);
    gml::surface_free(Variable(burn, VariableId::capture_surface));
    ASSERT_FALSE(Live(Own(burn, VariableId::capture_surface)));
    Step(burn);
    EXPECT_TRUE(Live(Own(burn, VariableId::capture_surface)));
    Value screenWidth;
    gml::screen_base_width(screenWidth.out());
    EXPECT_EQ(Size(gml::surface_get_width, Own(burn, VariableId::capture_surface)), screenWidth.Number());
    for (int tick = 0; tick < 300; ++tick) Tick(burn);
    EXPECT_GT(Own(burn, VariableId::smear_zoom), 1);
    EXPECT_EQ(Own(burn, VariableId::burn_phase), 1);
}

// The runtime records nothing for a surface drawn into itself while it is
// the target: the smear reads the frame through a copy taken just before,
// which it frees again.
TEST_F(IntermissionBurn, TheSmearReadsTheFrameThroughACopy)
{
    gml::GMLInstance* burn = Create(ObjectId::objIntermissionFilmBurn, 0, 0);
    Player(40);
    Step(burn);
    gml::script::set(burn, VariableId::burn_progress, 0.6);
    const double frame = Own(burn, VariableId::capture_surface);
    // Something of the room in the frozen frame.
    gml::surface_set_target(Variable(burn, VariableId::capture_surface));
    gml::draw_rectangle(Value(0), Value(0), Value(200), Value(100), Value(0));
    gml::surface_reset_target();
    gml::RunekilnGraphics::Instance()->EndCommandFrame();
    const size_t before = DrawsOf(frame);
    Step(burn);
    EXPECT_EQ(DrawsOf(frame) - before, 1u) << "the frame is read once, into its copy";
    EXPECT_FALSE(Live(frame + 1)) << "the copy is freed";
}

class SceneBurn : public IntermissionBurn {
protected:
    void TearDown() override
    {
        Clear(ObjectId::objSceneFilmBurn);
        IntermissionBurn::TearDown();
    }
    gml::GMLInstance* Burn(RoomId room)
    {
        // The update phases run in the room the room manager keeps.
        room_.roomIndex = ToIndex(room);
        EnterRoom(room);
        return Create(ObjectId::objSceneFilmBurn, 0, 0);
    }
};

struct SceneRoomCase {
    const char* name;
    RoomId room;
    double startWhite;
    int32_t next;
};

// Room 266 starts clear, the others white; once the view has whitened, room
// 273 leaves for room 268 and the others for the next room in the order.
TEST_F(SceneBurn, StartedByItsSceneItBurnsWhitensAndLeaves)
{
    const SceneRoomCase cases[] = {
        {"room 266", RoomId::rmNoPauseA, 0, ToIndex(RoomId::room_268)},
        {"room 273", RoomId::rmNoPauseB, 1, ToIndex(RoomId::room_268)},
        {"room 274", RoomId::room_274, 1, ToIndex(RoomId::rmSceneTitleCard)},
    };
    for (const SceneRoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* burn = Burn(c.room);
        EXPECT_EQ(Own(burn, VariableId::white_level), c.startWhite);
        for (int tick = 0; tick < 150; ++tick) Tick(burn);
        EXPECT_LE(Own(burn, VariableId::white_level), 0) << "faded in from white";
        EXPECT_GT(Own(burn, VariableId::white_level), -0.02);
        gml::script::set(burn, VariableId::burn_phase, 2);
        Tick(burn);
        EXPECT_EQ(Own(burn, VariableId::burn_phase), 1);
        EXPECT_EQ(AlarmSteps(burn, 0), 540);
        int leavingAt = 0, roomAt = 0;
        for (int tick = 1; tick <= 800 && roomAt == 0; ++tick) {
            Tick(burn);
            if (leavingAt == 0 && Own(burn, VariableId::leaving) == 1) leavingAt = tick;
            if (RoomRequest() >= 0) roomAt = tick;
        }
        EXPECT_EQ(leavingAt, 540);
        // About 100 draws from nothing to white, then the step that leaves.
        EXPECT_GE(roomAt - leavingAt, 100);
        EXPECT_LE(roomAt - leavingAt, 102);
        EXPECT_EQ(RoomRequest(), c.next);
        Clear(ObjectId::objSceneFilmBurn);
        gml::RoomManager::Instance()->SetRoomRequest(-1);
    }
}

TEST_F(SceneBurn, EachStartFreezesAgainAndTheRoomEndFreesTheFrame)
{
    gml::GMLInstance* burn = Burn(RoomId::rmNoPauseB);
    gml::script::set(burn, VariableId::burn_phase, 2);
    Tick(burn);
    for (int tick = 0; tick < 100; ++tick) Tick(burn);
    EXPECT_EQ(AlarmSteps(burn, 0), 440);
    gml::script::set(burn, VariableId::burn_phase, 2);
    Tick(burn);
    EXPECT_EQ(AlarmSteps(burn, 0), 540);
    const double frame = Own(burn, VariableId::capture_surface);
    Perform(burn, gml::kEventOther, gml::kOtherRoomEnd);
    EXPECT_FALSE(Live(frame));
    EXPECT_EQ(Own(burn, VariableId::capture_surface), -1);
}

TEST_F(SceneBurn, ALostSurfaceIsMadeAgainBeforeAnything)
{
    gml::GMLInstance* burn = Burn(RoomId::rmNoPauseA);
    gml::surface_free(Variable(burn, VariableId::capture_surface));
    Tick(burn);
    EXPECT_TRUE(Live(Own(burn, VariableId::capture_surface)));
    EXPECT_EQ(Own(burn, VariableId::burn_phase), 0);
}

}  // namespace

}  // namespace cardstest
