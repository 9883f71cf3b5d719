// Room 224's armed set piece: the entry strip's strict bounds, the walk-in
// ending in the step that reaches the spot, the two groups split at x 480
// (one standing exactly there joins neither but still fires), a group
// without an armed character, the targets' guards and corpses, the loose
// props knocked away by the host's death, the armed characters' fire
// conditions, and the ending's wait, transition and slowed counter.
#include <cmath>
#include <vector>

#include "tests/support/SceneRoom.h"
#include "Software/Code/world/scene_actors/ArmedNpcWithAmmo.h"
#include "Software/Code/world/scene_actors/SetPieceEnding.h"
#include "Software/Code/world/scene_actors/SetPieceHost.h"
#include "Software/Code/world/scene_actors/SetPieceTargets.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"

namespace qwv2 {
// Steps the set piece through its stages by calling the handlers of the host, the armed characters
// and the ending directly. The host's scene_state carries the sequence: the walk-in, the talk, the
// left group shown, the right group shown, then the order to fire. The targets' collision handlers
// consult that state before they die, the armed characters fire while a target is left, and the
// ending starts its wait once none is. Tests about later stages write scene_state and talk_index
// themselves rather than play the scene up to that point.
SubsystemTables scene_actors_registrations();
}  // namespace qwv2

namespace armed_set_piece_test {

using namespace exitworld;
using gml::script::get;
using gml::script::set;

constexpr qwv2::SubsystemTablesFunction kSetPieceSubsystems[] = {&qwv2::scene_actors_registrations};
// The host stands on the very x at which the two groups are split.
constexpr double kHostX = 480;
constexpr double kHostY = 176;

// One handler call stands for one step of that instance alone. No full update runs in between, so
// the tests can count steps exactly.
class SetPiece : public SceneRoom {
protected:
    SetPiece() : SceneRoom(kSetPieceSubsystems) {}
    static double State(gml::GMLInstance* i) { return get(i, VariableId::scene_state); }
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }
    // A player bullet flying along `direction` that touches the target.
    static void Shoot(gml::GMLInstance* target, double direction)
    {
        // Placed on the target, but the collision event is sent by hand, so no mask has to
        // overlap. The bullet is left in the room unless the target's handler destroys it.
        gml::GMLInstance* bullet = Create(ObjectId::objPlayerBullet, X(target), Y(target));
        set(bullet, Builtin::direction, direction);
        // The event's type and subtype travel as script values; the subtype is the object index of
        // the bullet, which selects the target's handler for that kind.
        Value t(gml::kEventCollision), s(ToIndex(ObjectId::objPlayerBullet));
        gml::event_perform(target, bullet, t.get(), s.get());
    }
    // Starts hidden, because becoming visible is how the tests see that a group has been brought
    // in. The goal lies straight above or below the start, at y 40.
    static gml::GMLInstance* Npc(double x, double y)
    {
        gml::GMLInstance* npc = Put(ObjectId::objArmedNpcWithAmmo, x, y);
        set(npc, Builtin::visible, 0.0);
        SetVar(npc, VariableId::goal_x, x);
        SetVar(npc, VariableId::goal_y, 40);
        return npc;
    }
};

// x 456, x 496 and y 432 are themselves outside, while 457 at y 431.9 is in. y 0 still counts, so
// the strip reaches at least to the top edge of the room.
TEST_F(SetPiece, TheStripIsStrictOnEverySide)
{
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {
        {456, 400, false}, {496, 400, false}, {480, 432, false}, {457, 431.9, true},
        {495, 0, true},    {480, 433, false}, {455, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(qwv2::level_objects::in_set_piece_strip(c.x, c.y), c.inside);
    }
}

// The step that finds the player inside also makes the first move: 1 pixel in x and 2 in y, from
// (484, 240) to (483, 238). Three more steps bring y over 236 and 234 to 232, while x comes to
// rest at 481.
TEST_F(SetPiece, ThePlayerIsHeldAndWalkedInAndTheTalkMayStartInTheStepItArrives)
{
    gml::GMLInstance* host = Put(ObjectId::objSetPieceHost, kHostX, kHostY);
    EXPECT_EQ(get(host, Builtin::image_speed), 0.1);
    EXPECT_EQ(Var(host, VariableId::timer), 220);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWalker, 456, 400, 12);
    set_piece_host_step(host, host);
    EXPECT_EQ(State(host), 0) << "x 456 is outside";
    MoveTo(player, 484, 240);
    set_piece_host_step(host, host);
    EXPECT_EQ(Var(player, VariableId::active), 0);
    EXPECT_EQ(Var(player, VariableId::aim_follow), 0);
    // 90 degrees is up, the way the player walks as y falls.
    EXPECT_EQ(Var(player, VariableId::dir), 90);
    EXPECT_EQ(X(player), 483);
    EXPECT_EQ(Y(player), 238);
    EXPECT_EQ(State(host), 1);
    for (int i = 0; i < 3 && State(host) == 1; ++i) set_piece_host_step(host, host);
    EXPECT_EQ(X(player), 481);
    EXPECT_EQ(Y(player), 232);
    // A lower bound and not an equality, because the step that arrives may already carry the talk
    // further.
    EXPECT_GE(State(host), 2) << "the arrival and the talk's first test in one step";
}

// Places two characters left of 480, one on it and one to the right, then checks after each stage
// who has become visible.
TEST_F(SetPiece, TheGroupsSplitAtX480AndTheOneStandingThereOnlyFires)
{
    gml::GMLInstance* host = Put(ObjectId::objSetPieceHost, kHostX, kHostY);
    PutPlayer(ObjectId::objPlayerWalker, 480, 232, 12);
    gml::GMLInstance* left = Npc(100, 300);
    gml::GMLInstance* secondLeft = Npc(150, 300);
    gml::GMLInstance* middle = Npc(480, 300);
    gml::GMLInstance* right = Npc(800, 300);
    // Stage 2 with talk index 7 is the point from which the very next step brings in the left
    // group.
    SetVar(host, VariableId::scene_state, 2);
    SetVar(host, VariableId::talk_index, 7);
    set_piece_host_step(host, host);
    EXPECT_EQ(State(host), 3);
    EXPECT_EQ(get(left, Builtin::visible), 1);
    EXPECT_EQ(get(secondLeft, Builtin::visible), 1);
    EXPECT_EQ(get(middle, Builtin::visible), 0);
    EXPECT_EQ(get(right, Builtin::visible), 0);
    EXPECT_EQ(Get(GlobalSlot::camera_target), left->id) << "the first one met";
    for (int i = 0; i < 221; ++i) set_piece_host_step(host, host);
    EXPECT_GE(State(host), 4);
    DestroyAll(ObjectId::objDialogueController);
    // The 221 steps may have taken the host beyond stage 4, so the stage is written back before
    // the right group is tested.
    SetVar(host, VariableId::scene_state, 4);
    SetVar(host, VariableId::talk_index, 8);
    set_piece_host_step(host, host);
    EXPECT_EQ(State(host), 5);
    EXPECT_EQ(get(right, Builtin::visible), 1);
    EXPECT_EQ(get(middle, Builtin::visible), 0) << "x 480 belongs to neither group";
    EXPECT_EQ(Get(GlobalSlot::camera_target), right->id);
    DestroyAll(ObjectId::objDialogueController);
    SetVar(host, VariableId::scene_state, 7);
    set_piece_host_step(host, host);
    EXPECT_EQ(State(host), 8);
    // The order to fire does not go by group: the character at 480, which neither stage showed,
    // gets it as well.
    for (gml::GMLInstance* npc : {left, secondLeft, middle, right})
        EXPECT_EQ(Var(npc, VariableId::trigger_mode), 1) << "every armed character opens fire";
}

// With nobody to follow, camera_target holds -1234 instead of an instance id. The timer starts at
// 220: the step that enters stage 3 counts as the first, 219 more make 220 and the stage still
// holds, and the 221st step leaves it.
TEST_F(SetPiece, AGroupWithoutArmedCharactersIsShownAtTheMidpointForItsSteps)
{
    gml::GMLInstance* host = Put(ObjectId::objSetPieceHost, kHostX, kHostY);
    PutPlayer(ObjectId::objPlayerWalker, 480, 232, 12);
    SetVar(host, VariableId::scene_state, 2);
    SetVar(host, VariableId::talk_index, 7);
    set_piece_host_step(host, host);
    EXPECT_EQ(Get(GlobalSlot::camera_target), -1234);
    for (int i = 0; i < 219; ++i) set_piece_host_step(host, host);
    EXPECT_EQ(State(host), 3) << "the step that brought the group in counted the first";
    set_piece_host_step(host, host);
    EXPECT_GE(State(host), 4) << "no instance to follow; the timer still runs out";
}

// The order of the shots matters. The guarded targets are hit first while the host is at stage 0
// and 1, then the layered one while that guard would still apply, then the host, and the plain
// target last, when no host is left to guard it.
TEST_F(SetPiece, TheGuardsAndTheCorpsesOfEachKindOfTarget)
{
    gml::GMLInstance* host = Put(ObjectId::objSetPieceHost, kHostX, kHostY);
    gml::GMLInstance* plain = Put(ObjectId::objSetPieceTargetPlain, 300, 150);
    gml::GMLInstance* layered = Put(ObjectId::objSetPieceTargetLayered, 600, 150);
    gml::GMLInstance* prop = Put(ObjectId::objSetPieceLooseProp, 500, 200);
    for (double stage : {0.0, 1.0}) {
        SetVar(host, VariableId::scene_state, stage);
        Shoot(host, 0);
        Shoot(plain, 0);
        Flush();
        EXPECT_EQ(Instances(ObjectId::objSetPieceHost).size(), 1u) << "stage " << stage;
        EXPECT_EQ(Instances(ObjectId::objSetPieceTargetPlain).size(), 1u) << "stage " << stage;
    }
    // Counted before the shot because the guarded hits may have left bullets behind. Shoot adds
    // one, so an unchanged count means that the layered target removed it.
    const size_t bullets = Instances(ObjectId::objPlayerBullet).size();
    Shoot(layered, 30);
    Flush();
    EXPECT_EQ(Instances(ObjectId::objPlayerBullet).size(), bullets) << "the layered target destroys its bullet";
    EXPECT_TRUE(Instances(ObjectId::objSetPieceTargetLayered).empty()) << "no guard";
    EXPECT_EQ(Instances(ObjectId::objEnemyCorpse).size(), 3u);
    for (gml::GMLInstance* corpse : Instances(ObjectId::objEnemyCorpse)) {
        // The three corpses scatter around the bullet's 30 degrees, from 20 up to but not
        // including 40.
        EXPECT_GE(get(corpse, Builtin::direction), 20);
        EXPECT_LT(get(corpse, Builtin::direction), 40);
    }
    // Cleared so that the single corpse expected next can only be the host's.
    DestroyAll(ObjectId::objEnemyCorpse);

    // The earliest stage at which a hit kills the host; stages 0 and 1 left it standing.
    SetVar(host, VariableId::scene_state, 2);
    Shoot(host, 135);
    Flush();
    EXPECT_TRUE(Instances(ObjectId::objSetPieceHost).empty());
    const std::vector<gml::GMLInstance*> corpses = Instances(ObjectId::objEnemyCorpse);
    ASSERT_EQ(corpses.size(), 1u);
    EXPECT_EQ(get(corpses[0], Builtin::direction), 135) << "the exact direction";
    EXPECT_EQ(get(corpses[0], Builtin::sprite_index), 3318);
    // Friction is taken off the speed in each step, so a friction equal to the speed brings the
    // corpse to rest after one.
    EXPECT_EQ(gml::InstanceManager::Instance()->FindById(corpses[0]->id)->friction, 1.5) << "as large as its speed";
    // The host's death reaches the loose prop too: it takes on the bullet's direction and starts
    // to move, though no bullet touched it.
    EXPECT_EQ(get(prop, Builtin::direction), 135);
    EXPECT_EQ(get(prop, Builtin::speed), 1);
    EXPECT_EQ(get(prop, Builtin::image_index), 1);
    Shoot(plain, 90);
    Flush();
    EXPECT_TRUE(Instances(ObjectId::objSetPieceTargetPlain).empty()) << "no host, no guard";
    EXPECT_EQ(qwv2::level_objects::set_piece_targets_left(), 0);
}

// The sprite is one of four, so the test accepts any of them. The angle is worked out from the
// room's own width and height, and the check holds for a room of any size.
TEST_F(SetPiece, ThePlainTargetFacesOnePointOfTheRoomInAStillBody)
{
    gml::GMLInstance* plain = Put(ObjectId::objSetPieceTargetPlain, 100, 100);
    const double sprite = get(plain, Builtin::sprite_index);
    EXPECT_TRUE(sprite == 2288 || sprite == 2294 || sprite == 2291 || sprite == 2290) << sprite;
    EXPECT_EQ(get(plain, Builtin::image_speed), 0);
    const double w = gml::value_number(&gml::room_width_global()), h = gml::value_number(&gml::room_height_global());
    EXPECT_DOUBLE_EQ(get(plain, Builtin::image_angle), gml::point_direction(100, 100, w / 2, h * 0.35));
}

// Takes away one condition at a time. The direction of 200 serves as a marker: as long as it is
// unchanged, the step has not aimed.
TEST_F(SetPiece, AnArmedCharacterFiresOnlyWhileTargetsAndRoundsAreLeft)
{
    gml::GMLInstance* npc = Npc(100, 100);
    SetVar(npc, VariableId::aim_dir, 0);
    SetVar(npc, VariableId::trigger_mode, 1);
    SetVar(npc, VariableId::ammo, 5);
    set(npc, Builtin::direction, 200);
    armed_npc_step(npc, npc);
    EXPECT_EQ(get(npc, Builtin::direction), 200) << "no host or target: no aim";
    Put(ObjectId::objSetPieceTargetLayered, 600, 100);
    SetVar(npc, VariableId::ammo, 0);
    armed_npc_step(npc, npc);
    EXPECT_EQ(get(npc, Builtin::direction), 200) << "no rounds: no aim";
    SetVar(npc, VariableId::ammo, 5);
    // Read before the step, because the step itself moves base_angle on by turn.
    const double base = Var(npc, VariableId::base_angle);
    armed_npc_step(npc, npc);
    const double aim = Var(npc, VariableId::fire_dir);
    EXPECT_LE(std::abs(aim), Var(npc, VariableId::sweep) + 1e-9) << "within the sweep around aim_dir 0";
    // The aim may be negative while the direction is kept within a full turn. For an aim of -5 and
    // a direction of 355 the sum is 355 + 5 + 360 = 720, and the remainder by 360 is 0.
    EXPECT_NEAR(std::fmod(get(npc, Builtin::direction) - aim + 360, 360), 0, 1e-9);
    EXPECT_EQ(Var(npc, VariableId::base_angle), base + Var(npc, VariableId::turn));
}

// The host alone counts as a target left, so the first step leaves the timer at 60. Once it is
// gone, 60 steps run the timer down and the 61st starts the transition.
TEST_F(SetPiece, TheEndingWaitsSixtyStepsThenAsksForTheTransitionAndSlowsIt)
{
    gml::GMLInstance* ending = Put(ObjectId::objSetPieceEnding, 10, 10);
    gml::GMLInstance* host = Put(ObjectId::objSetPieceHost, kHostX, kHostY);
    Set(GlobalSlot::next_room, 77);
    set_piece_ending_step(ending, ending);
    EXPECT_EQ(Var(ending, VariableId::timer), 60) << "a target is left";
    DestroyAll(ObjectId::objSetPieceHost);
    (void)host;
    // Given a known value so that the 14.5 added by the ending shows up as 194.5.
    Set(VariableId::transition_timer, 180);
    for (int i = 0; i < 60; ++i) set_piece_ending_step(ending, ending);
    EXPECT_EQ(Var(ending, VariableId::scene_state), 0);
    set_piece_ending_step(ending, ending);
    EXPECT_EQ(Var(ending, VariableId::scene_state), 1) << "the 61st step";
    // The old next_room has to be saved before room_212 overwrites it; the 77 set above would
    // otherwise be lost.
    EXPECT_EQ(Get(GlobalSlot::saved_next_room), 77);
    EXPECT_EQ(Get(GlobalSlot::next_room), ToIndex(RoomId::room_212));
    EXPECT_EQ(Get(VariableId::transition_on), 1);
    EXPECT_EQ(Get(VariableId::transition_room), ToIndex(RoomId::room_67));
    EXPECT_EQ(Get(VariableId::transition_timer), 180 + 14.5);
    EXPECT_EQ(Var(ending, VariableId::music_level), 0.005);
    // The 61st step is k = 1 and moves the offset by nothing. The next three add -0.01, -0.02 and
    // -0.03, which makes -0.06, the same as -0.005 * 4 * 3.
    for (int k = 1; k < 4; ++k) set_piece_ending_step(ending, ending);
    EXPECT_DOUBLE_EQ(Var(ending, VariableId::scroll_offset), -0.005 * 4 * 3) << "after k steps -0.005 k (k - 1)";
}

}  // namespace armed_set_piece_test
