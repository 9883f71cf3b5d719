// The climax scene through its step and draw: the figures shown for the
// characters who are not there, the door it opens, the opening pan, each
// character's walk to its seat, the hit bursts as the host's frames pass,
// the sequence from the first conversation to the end with its music, and
// the hand-over to the act card.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/SceneLevelRoom.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace qwv2 {
SubsystemTables title_cards_registrations();
}  // namespace qwv2

namespace climax_scene_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kClimaxSubsystems[] = {&qwv2::title_cards_registrations};
constexpr double kAnchorX = 440;
constexpr double kAnchorY = 210;

double Sprite(SpriteId id) { return ToIndex(id); }

class ClimaxScene : public SceneLevelRoom {
protected:
    ClimaxScene() : SceneLevelRoom(kBaseSubsystems, kClimaxSubsystems) {}

    void SetUp() override
    {
        SceneLevelRoom::SetUp();
        if (HasFatalFailure()) return;
        gml::script::set_global(GlobalSlot::camera_left, 0);
        gml::script::set_global(GlobalSlot::camera_top, 0);
        gml::script::set_global(GlobalSlot::camera_width, 640);
        gml::script::set_global(GlobalSlot::camera_height, 360);
        gml::script::set_global(GlobalSlot::view_turn_mode, 0);
    }

    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objClimaxScene, ObjectId::objPlayerParent, ObjectId::objCompanionGunner,
                                ObjectId::objSwingDoorB, ObjectId::objBloodSpurt, ObjectId::objHitDecal,
                                ObjectId::objDialogueController, ObjectId::objClimaxSceneSpawner,
                                ObjectId::objSceneEventTrigger, ObjectId::object_281, ObjectId::object_274})
            for (gml::GMLInstance* i : Instances(object)) gml::instance_destroy(i);
        SceneLevelRoom::TearDown();
    }
    static gml::GMLInstance* Scene() { return Put(ObjectId::objClimaxScene, kAnchorX, kAnchorY); }
    // A scene whose opening pan is over.
    static gml::GMLInstance* PannedScene()
    {
        gml::GMLInstance* scene = Scene();
        SetVar(scene, VariableId::intro_pan_active, 0);
        return scene;
    }
    static void Step(gml::GMLInstance* scene) { Fire(scene, gml::kEventStep, gml::kStepNormal); }
    static gml::GMLInstance* Dialogue() { return gml::script::first_instance(ObjectId::objDialogueController); }
    static size_t Count(ObjectId object) { return Instances(object).size(); }
    static bool Visible(gml::GMLInstance* i) { return gml::script::get(i, Builtin::visible) != 0; }
    static double HostFrame(gml::GMLInstance* scene) { return gml::script::get(scene, Builtin::image_index); }
};

struct SeatsShownCase {
    const char* name;
    ObjectId present;
    double seat1, seat2, seat3;
};

TEST_F(ClimaxScene, TheFiguresOfTheAbsentCharactersAreShownFromTheStart)
{
    const SeatsShownCase cases[] = {
        {"the seatless character", ObjectId::objPlayerSleeper, 1, 1, 1},
        {"seat 1's character", ObjectId::objPlayerRoller, 0, 1, 1},
        {"seat 2's character", ObjectId::objAkimboPlayer, 1, 0, 1},
        {"seat 3's character", ObjectId::objPlayerWithPartner, 1, 1, 0},
    };
    for (const SeatsShownCase& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* player = Put(c.present, 100, 100);
        gml::script::set_global(GlobalSlot::scene_event_flag, 1);
        gml::GMLInstance* scene = Scene();
        EXPECT_EQ(Var(scene, VariableId::seat1_shown), c.seat1);
        EXPECT_EQ(Var(scene, VariableId::seat2_shown), c.seat2);
        EXPECT_EQ(Var(scene, VariableId::seat3_shown), c.seat3);
        EXPECT_EQ(gml::script::global_number(GlobalSlot::scene_event_flag), 0);
        // The directions from each figure's point toward the host.
        EXPECT_NEAR(Var(scene, VariableId::seat1_angle), 116.565, 0.001);
        EXPECT_NEAR(Var(scene, VariableId::seat2_angle), 57.724, 0.001);
        EXPECT_NEAR(Var(scene, VariableId::seat3_angle), 114.624, 0.001);
        gml::instance_destroy(scene);
        gml::instance_destroy(player);
    }
}

TEST_F(ClimaxScene, TheNearestDoorIsOpenedAndAnyOtherLeftShut)
{
    gml::GMLInstance* near = Put(ObjectId::objSwingDoorB, kAnchorX + 40, kAnchorY);
    gml::GMLInstance* far = Put(ObjectId::objSwingDoorB, 40, 40);
    for (gml::GMLInstance* door : {near, far}) gml::script::set(door, Builtin::solid, 1);
    Scene();
    EXPECT_EQ(gml::script::get(near, Builtin::image_angle), 90);
    EXPECT_EQ(gml::script::get(near, Builtin::solid), 0);
    EXPECT_EQ(gml::script::get(far, Builtin::image_angle), 0);
    EXPECT_EQ(gml::script::get(far, Builtin::solid), 1);
}

// 121 steps with the players frozen, those right of x 248 walked left 3 px a
// step, the camera closing in on the view that centres 64 px right of the
// host; then the first player gets its control back.
TEST_F(ClimaxScene, TheOpeningPanWalksThePlayersLeftAndGivesControlBack)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerSleeper, 300, 100, 0);
    gml::GMLInstance* scene = Scene();
    int endedAt = 0;
    for (int step = 1; step <= 130 && endedAt == 0; ++step) {
        Step(scene);
        if (step == 1) {
            EXPECT_EQ(Var(player, VariableId::control_enabled), 0);
        }
        if (Var(scene, VariableId::intro_pan_active) == 0) endedAt = step;
    }
    EXPECT_EQ(endedAt, 121);
    // 300 - 3 x 18 = 246: the walk stops at the first position not right of 248.
    EXPECT_EQ(X(player), 246);
    EXPECT_EQ(Var(player, VariableId::facing), 180);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1);
    const double targetLeft = kAnchorX - 640 / 2 + 64;
    const double targetTop = kAnchorY - 360 / 2;
    // 0.95 to the 121st power of the way is left.
    EXPECT_NEAR(gml::script::global_number(GlobalSlot::camera_left), targetLeft * (1 - std::pow(0.95, 121)), 0.01);
    EXPECT_NEAR(gml::script::global_number(GlobalSlot::camera_top), targetTop * (1 - std::pow(0.95, 121)), 0.01);
}

struct ApproachCase {
    const char* name;
    ObjectId character;
    double x, y;
    int arrivesAt;
    double arrivedX;
    bool hidden;
    VariableId shown;
};

// Each character walks left 2 px a step to its place in the zone and is
// hidden there, its figure shown; the seatless one stops at x 500 in view.
TEST_F(ClimaxScene, EachCharacterWalksToItsSeatAndItsFigureTakesItsPlace)
{
    const ApproachCase cases[] = {
        {"seat 1, to the host's x + 16", ObjectId::objPlayerRoller, 470, 240, 8, 456, true, VariableId::seat1_shown},
        {"seat 2, to the host's x - 24", ObjectId::objAkimboPlayer, 470, 248, 28, 416, true, VariableId::seat2_shown},
        {"already past its seat: hidden at once", ObjectId::objPlayerRoller, 450, 240, 1, 450, true,
         VariableId::seat1_shown},
        {"the seatless one, to x 500", ObjectId::objPlayerSleeper, 530, 250, 16, 500, false,
         VariableId::player_in_place},
    };
    for (const ApproachCase& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* player = PutPlayer(c.character, c.x, c.y, 0);
        gml::GMLInstance* scene = PannedScene();
        SetVar(scene, VariableId::seat1_shown, 0);
        SetVar(scene, VariableId::seat2_shown, 0);
        int arrived = 0;
        for (int step = 1; step <= 60 && arrived == 0; ++step) {
            Step(scene);
            if (c.character != ObjectId::objPlayerSleeper && Var(scene, VariableId::player_in_place) == 0) {
                EXPECT_EQ(Var(player, VariableId::facing), 90) << "faces up while it walks left";
            }
            if (Var(scene, VariableId::player_in_place) == 1) arrived = step;
        }
        EXPECT_EQ(arrived, c.arrivesAt);
        EXPECT_EQ(X(player), c.arrivedX);
        EXPECT_EQ(Visible(player), !c.hidden);
        EXPECT_EQ(Var(scene, c.shown), 1);
        EXPECT_EQ(Var(player, VariableId::control_enabled), 0);
        gml::instance_destroy(scene);
        gml::instance_destroy(player);
    }
}

// The partner is first brought level with the player (3 px a step), then
// both walk left facing 180 and are hidden together.
TEST_F(ClimaxScene, ThePairLinesUpWalksInAndIsHiddenTogether)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithPartner, 470, 258, 0);
    gml::GMLInstance* partner = Put(ObjectId::objCompanionGunner, 450, 250);
    SetVar(partner, VariableId::control_enabled, 1);
    gml::GMLInstance* scene = PannedScene();
    Step(scene);
    EXPECT_EQ(Var(partner, VariableId::control_enabled), 0);
    EXPECT_EQ(Y(partner), 253);
    EXPECT_EQ(Var(partner, VariableId::facing), 270);
    EXPECT_EQ(Var(scene, VariableId::partner_aligned), 0);
    Step(scene);
    EXPECT_EQ(Y(partner), 256);
    EXPECT_EQ(Var(scene, VariableId::partner_aligned), 1);
    int arrived = 0;
    for (int step = 3; step <= 40 && arrived == 0; ++step) {
        Step(scene);
        if (Var(scene, VariableId::player_in_place) == 1) {
            arrived = step;
        } else {
            EXPECT_EQ(Var(player, VariableId::facing), 180);
        }
    }
    // The player needs 7 steps to the host's x + 16, the partner 6 to x - 2.
    EXPECT_EQ(arrived, 10);
    EXPECT_EQ(X(player), kAnchorX + 16);
    EXPECT_EQ(X(partner), kAnchorX - 2);
    EXPECT_FALSE(Visible(player));
    EXPECT_FALSE(Visible(partner));
    EXPECT_EQ(Var(scene, VariableId::seat3_shown), 1);
}

TEST_F(ClimaxScene, AMissingPartnerLeavesThePlayerToWalkInAlone)
{
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithPartner, 470, 258, 0);
    gml::GMLInstance* scene = PannedScene();
    int arrived = 0;
    for (int step = 1; step <= 40 && arrived == 0; ++step) {
        Step(scene);
        if (Var(scene, VariableId::player_in_place) == 1) arrived = step;
    }
    EXPECT_EQ(arrived, 9);
    EXPECT_FALSE(Visible(player));
}

struct BurstCase {
    const char* name;
    SpriteId sprite;
    double frame;
    double countBefore;
    double countAfter;
    size_t decals;
};

// A row fires when the host shows its sprite past its frame and the count
// is the row's; a row skipped never fires later. Two rows of sprite 455 can
// fire in one step; its first leaves no decal.
TEST_F(ClimaxScene, HitBurstsFollowTheHostsFramesInTheirOrder)
{
    const BurstCase cases[] = {
        {"sprite 454 past frame 5", SpriteId::sprite_454, 5.125, 0, 1, 1},
        {"sprite 454 at frame 5", SpriteId::sprite_454, 5, 0, 0, 0},
        {"sprite 455 past frame 1", SpriteId::sprite_455, 1.5, 1, 2, 0},
        {"sprite 455 past frame 5: two bursts", SpriteId::sprite_455, 5.5, 1, 3, 1},
        {"sprite 455 without the first burst", SpriteId::sprite_455, 5.5, 0, 0, 0},
        {"sprite 456 past frame 36", SpriteId::sprite_456, 36.5, 5, 6, 1},
    };
    for (const BurstCase& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* scene = PannedScene();
        gml::script::set(scene, Builtin::sprite_index, Sprite(c.sprite));
        gml::script::set(scene, Builtin::image_index, c.frame);
        SetVar(scene, VariableId::shot_count, c.countBefore);
        Step(scene);
        const double bursts = c.countAfter - c.countBefore;
        EXPECT_EQ(Var(scene, VariableId::shot_count), c.countAfter);
        EXPECT_GE(Count(ObjectId::objBloodSpurt), static_cast<size_t>(2 * bursts));
        EXPECT_LE(Count(ObjectId::objBloodSpurt), static_cast<size_t>(5 * bursts));
        EXPECT_EQ(Count(ObjectId::objHitDecal), c.decals);
        for (ObjectId object : {ObjectId::objClimaxScene, ObjectId::objBloodSpurt, ObjectId::objHitDecal})
            for (gml::GMLInstance* i : Instances(object)) gml::instance_destroy(i);
    }
}

// The step after the sequence ends asks the level controller to leave for
// room 67 and writes the act card's texts; from then on it does nothing.
TEST_F(ClimaxScene, TheEndHandsTheLevelOnToTheThirdAct)
{
    gml::GMLInstance* scene = PannedScene();
    SetVar(scene, VariableId::scene_done, 1);
    Step(scene);
    EXPECT_EQ(Var(scene, VariableId::scene_done), 2);
    EXPECT_EQ(Get(VariableId::leave_pending), 1);
    EXPECT_EQ(Get(VariableId::skip_temp_save), 1);
    EXPECT_EQ(Get(VariableId::leave_target_room), ToIndex(RoomId::room_67));
    EXPECT_EQ(gml::script::global_number(GlobalSlot::current_level_room), ToIndex(RoomId::rmActTitle));
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::act_subtitle_text)), "PEAK");
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::act_label)), "Third Act");

    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerRoller, 470, 240, 0);
    gml::script::set(scene, Builtin::sprite_index, Sprite(SpriteId::sprite_456));
    gml::script::set(scene, Builtin::image_index, 36.5);
    SetVar(scene, VariableId::shot_count, 5);
    Step(scene);
    EXPECT_EQ(X(player), 470) << "no takeover";
    EXPECT_EQ(Var(scene, VariableId::shot_count), 5) << "no burst";
}

// From the character in place to the end, one draw a frame, each
// conversation closed as soon as it opens: the frames on which the phases
// begin, the figures' turn, the music's fade out, switch and fade in.
TEST_F(ClimaxScene, TheSequenceRunsFromTheFirstConversationToTheEnd)
{
    gml::GMLInstance* scene = PannedScene();
    gml::script::set(scene, Builtin::sprite_index, Sprite(SpriteId::sprite_461));
    SetVar(scene, VariableId::player_in_place, 1);
    double phaseFrom[8] = {};
    int conversations = 0, turnedAt = 0, switchedAt = 0;
    double volumeAtSwitch = -1;
    for (int frame = 1; frame <= 700 && Var(scene, VariableId::scene_done) == 0; ++frame) {
        const double before = Var(scene, VariableId::music_volume);
        const double seat2Angle = Var(scene, VariableId::seat2_angle);
        Draw(scene);
        const int phase = static_cast<int>(Var(scene, VariableId::phase));
        if (phaseFrom[phase] == 0) phaseFrom[phase] = frame;
        if (turnedAt == 0 && Var(scene, VariableId::seat2_angle) < seat2Angle) turnedAt = frame;
        if (switchedAt == 0 && phase >= 5) {
            switchedAt = frame;
            volumeAtSwitch = before;
        }
        if (Dialogue() != nullptr) {
            ++conversations;
            gml::instance_destroy(Dialogue());
        }
    }
    EXPECT_EQ(conversations, 2);
    // 80 frames of wait, the first conversation, 30 more; 96 frames of
    // sprite 453, 56 of sprite 454, 60 of the wait after the second
    // conversation; sprite 457 left at 7 ends sprite 455 in the frame it
    // began; 296 frames of sprite 456 and 17 more of figure 1.
    EXPECT_EQ(phaseFrom[2], 112);
    EXPECT_EQ(phaseFrom[3], 208);
    EXPECT_EQ(phaseFrom[4], 264);
    EXPECT_EQ(phaseFrom[5], 0);
    EXPECT_EQ(phaseFrom[6], 325);
    EXPECT_EQ(phaseFrom[7], 638);
    EXPECT_EQ(Var(scene, VariableId::scene_done), 1);
    // Sprite 453 passes frame 9 after 73 frames.
    EXPECT_EQ(turnedAt, 112 + 72);
    EXPECT_EQ(switchedAt, 325);
    EXPECT_NEAR(volumeAtSwitch, 0.4, 1e-9) << "60 frames of fade by 0.01";
    EXPECT_NE(Text(gml::script::global(GlobalSlot::music_track)).find("Ashfall.mp3"), std::string::npos);
    // The fade in runs from the frame after the switch.
    EXPECT_NEAR(Var(scene, VariableId::music_volume), 0.0025 * (638 - 325), 1e-9);
    EXPECT_EQ(Var(scene, VariableId::seat1_sprite), Sprite(SpriteId::sprite_324));
    EXPECT_EQ(Var(scene, VariableId::seat3_offset_x), -8);
}

struct FiveEntryCase {
    const char* name;
    double frame;
    double phaseAfter;
    double seat2Sprite;
    double seat2Frame;
};

// Sprite 455 starts from the frame that sprite 457's animation left.
TEST_F(ClimaxScene, TheFifthPhaseStartsFromTheFrameTheFourthLeft)
{
    const FiveEntryCase cases[] = {
        {"below 4: figure 2 plays on", 3, 5, Sprite(SpriteId::sprite_462), 10},
        {"from 4: figure 2 rests on sprite 462", 4.5, 5, Sprite(SpriteId::sprite_462), 0},
        {"from 7: the phase ends in its first frame", 7.5, 6, Sprite(SpriteId::sprite_462), 0},
    };
    for (const FiveEntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* scene = PannedScene();
        SetVar(scene, VariableId::player_in_place, 1);
        SetVar(scene, VariableId::phase, 4);
        SetVar(scene, VariableId::wait_timer, 0);
        gml::script::set(scene, Builtin::sprite_index, Sprite(SpriteId::sprite_457));
        gml::script::set(scene, Builtin::image_index, c.frame);
        Draw(scene);
        EXPECT_EQ(Var(scene, VariableId::phase), c.phaseAfter);
        EXPECT_EQ(Var(scene, VariableId::seat2_sprite), c.seat2Sprite);
        EXPECT_EQ(Var(scene, VariableId::seat2_frame), c.seat2Frame);
        EXPECT_EQ(Var(scene, VariableId::music_volume), 0) << "the new track starts silent";
        gml::instance_destroy(scene);
    }
}

}  // namespace climax_scene_test
