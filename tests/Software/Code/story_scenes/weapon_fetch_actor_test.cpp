// The weapon-fetch actor through the real update phases: the start once the
// player is in, the walk in paused while the player stands in front, the
// drift and the turn of the step that reaches x 768, the address only in
// state 3 and 8 pixels below, the toss and the freeze, the 30-step pause and
// the animation to frame 9, the fetch of the nearest weapon with the track
// once, the leave with character 3 and the player's alarm, control given
// back once at the companion's last sprite, and the end at y 0 exactly; a
// room without its weapon, companion or player is no fault.
#include <gtest/gtest.h>

#include "Software/Code/story_scenes/ExitWorld.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace weapon_fetch_actor_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kFetchSubsystems[] = {&qwv2::story_scenes_registrations};

class WeaponFetch : public ExitWorld {
protected:
    WeaponFetch() : ExitWorld(kFetchSubsystems) {}

    static gml::GMLInstance* Still(ObjectId object, double x, double y)
    {
        gml::GMLInstance* instance = Put(object, x, y);
        gml::script::set(instance, Builtin::image_speed, 0);
        return instance;
    }
    static gml::GMLInstance* Player(double x, double y) { return PutPlayer(ObjectId::objPlayerWithUseKey, x, y, 1); }
    static gml::GMLInstance* Actor(double x, double y) { return Put(ObjectId::objWeaponFetchActor, x, y); }
    static double State(gml::GMLInstance* a) { return Var(a, VariableId::scene_state); }
    static double Frame(gml::GMLInstance* a) { return gml::script::get(a, Builtin::image_index); }
    static double Sprite(gml::GMLInstance* a) { return gml::script::get(a, Builtin::sprite_index); }
    static void Press(gml::GMLInstance* a) { Fire(a, gml::kEventMouse, gml::kMousePressedAnywhere); }
    static std::string Music() { return Text(gml::script::global(GlobalSlot::music_track)); }
    // An actor waiting in state 3 facing down, with the player 16 below it.
    gml::GMLInstance* Waiting(gml::GMLInstance** player)
    {
        gml::GMLInstance* actor = Actor(400, 200);
        gml::script::set(actor, Builtin::image_angle, 270);
        SetVar(actor, VariableId::scene_state, 3);
        *player = Player(400, 216);
        return actor;
    }
};

// Waiting for the player, then the walk in; a player in front pauses it.
TEST_F(WeaponFetch, TheWalkInStartsWithThePlayerAndPausesInFrontOfIt)
{
    gml::GMLInstance* actor = Actor(100, 320);
    gml::GMLInstance* player = Player(20, 100);
    UpdateStep();
    EXPECT_EQ(State(actor), 0);
    gml::script::set(player, Builtin::x, 33);
    UpdateStep();
    EXPECT_EQ(State(actor), 1);
    EXPECT_EQ(X(actor), 101.5) << "state 1 runs in the step that enters it";
    EXPECT_EQ(Y(actor), 319.5);
    EXPECT_EQ(gml::script::get(actor, Builtin::image_angle), 22.5);
    MoveTo(player, 101.5 + 16, 319.5);
    UpdateStep();
    EXPECT_EQ(X(actor), 101.5) << "a player in front pauses the walk and the drift";
    EXPECT_EQ(Y(actor), 319.5);
}

// The step that reaches x 768 still drifts and turns; the turn then ends
// exactly at 270.
TEST_F(WeaponFetch, TheLastWalkStepDriftsAndTurnsAtOnce)
{
    gml::GMLInstance* actor = Actor(768, 320);
    Player(40, 100);
    SetVar(actor, VariableId::scene_state, 1);
    UpdateStep();
    EXPECT_EQ(State(actor), 2);
    EXPECT_EQ(Y(actor), 319.5);
    EXPECT_EQ(gml::script::get(actor, Builtin::image_angle), 12.5) << "22.5 turned by 10 toward 270";
    int steps = 0;
    while (State(actor) == 2 && steps < 100) {
        UpdateStep();
        ++steps;
    }
    EXPECT_EQ(State(actor), 3);
    EXPECT_EQ(gml::script::get(actor, Builtin::image_angle), 270);
}

TEST_F(WeaponFetch, TheAddressNeedsState3AndThePlayerBelow)
{
    gml::GMLInstance* player = nullptr;
    gml::GMLInstance* actor = Waiting(&player);
    gml::GMLInstance* companion = Still(ObjectId::objWeaponFetchCompanion, 420, 200);
    SetVar(actor, VariableId::scene_state, 2);
    Press(actor);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1) << "not in state 2";
    SetVar(actor, VariableId::scene_state, 3);
    MoveTo(player, 400, 180);
    Press(actor);
    EXPECT_EQ(State(actor), 3) << "touching only above";
    MoveTo(player, 400, 216);
    Press(actor);
    EXPECT_EQ(State(actor), 4);
    EXPECT_EQ(Sprite(actor), ToIndex(SpriteId::sprite_1453));
    EXPECT_EQ(Var(companion, VariableId::scene_state), 4);
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0);
    EXPECT_EQ(Var(player, VariableId::aim_enabled), 0);
    EXPECT_EQ(Var(player, VariableId::wave), 90);
    EXPECT_EQ(Sprite(player), ToIndex(SpriteId::sprite_2739));
    std::vector<gml::GMLInstance*> tossed = Instances(ObjectId::objTossedWeapon);
    ASSERT_EQ(tossed.size(), 1u);
    EXPECT_EQ(Var(actor, VariableId::last_created), tossed[0]->id);
    EXPECT_EQ(X(tossed[0]), 394);
    EXPECT_EQ(Y(tossed[0]), 206);
    EXPECT_EQ(gml::script::get(tossed[0], Builtin::direction), 225);
    EXPECT_EQ(gml::script::get(tossed[0], Builtin::speed), 3);
}

// From the address to the walk out: the pause of 30, frames to 9 with the
// attackers woken, the pause of 20 with the track once, the walk to the
// nearest weapon and its pick-up, the leave, control back once.
TEST_F(WeaponFetch, TheFetchRunsFromTheAnimationToTheWalkOut)
{
    gml::GMLInstance* player = nullptr;
    gml::GMLInstance* actor = Waiting(&player);
    gml::GMLInstance* companion = Still(ObjectId::objWeaponFetchCompanion, 420, 200);
    gml::GMLInstance* attacker = Still(ObjectId::objWakeableTarget, 50, 50);
    Still(ObjectId::objFetchedWeapon, 500, 200);
    gml::GMLInstance* near = Still(ObjectId::objFetchedWeapon, 360, 260);
    Press(actor);
    DestroyAll(ObjectId::objTossedWeapon);
    for (int step = 0; step < 30; ++step) UpdateStep();
    EXPECT_EQ(Sprite(actor), ToIndex(SpriteId::sprite_1453));
    EXPECT_EQ(Var(attacker, VariableId::scene_state), 0);
    UpdateStep();
    EXPECT_EQ(Sprite(actor), ToIndex(SpriteId::sprite_2714));
    EXPECT_EQ(Var(attacker, VariableId::scene_state), 1);
    int frames = 1;
    while (State(actor) == 4 && frames < 200) {
        UpdateStep();
        ++frames;
    }
    EXPECT_EQ(frames, 61) << "frames 0 to 9 at 0.15, the switch in the step that reaches 9";
    EXPECT_EQ(Var(actor, VariableId::timer), 19) << "the pause counts from the step that set it";
    int trackAt = -1;
    for (int step = 1; step <= 20; ++step) {
        UpdateStep();
        if (trackAt < 0 && Music().find("VenomDrip.mp3") != std::string::npos) trackAt = step;
    }
    EXPECT_EQ(trackAt, 18) << "in the step whose countdown reaches 1";
    while (State(actor) == 5 && X(actor) > 0) UpdateStep();
    EXPECT_FALSE(gml::script::exists(near->id)) << "the nearest weapon was taken";
    EXPECT_EQ(Instances(ObjectId::objFetchedWeapon).size(), 1u);
    EXPECT_EQ(State(actor), 7);
    EXPECT_EQ(Sprite(actor), ToIndex(SpriteId::sprite_2711));
    EXPECT_EQ(Get(GlobalSlot::character), 3);
    EXPECT_EQ(Var(player, VariableId::character), 3);
    EXPECT_EQ(gml::instance_alarm_steps(player->alarms, 0), 1);
    UpdateStep();
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0) << "frozen until the companion's last sprite";
    gml::script::set(companion, Builtin::sprite_index, ToIndex(SpriteId::sprite_2713));
    UpdateStep();
    EXPECT_EQ(Var(player, VariableId::control_enabled), 1);
    EXPECT_EQ(Var(actor, VariableId::control_returned), 1);
    SetVar(player, VariableId::control_enabled, 0);
    UpdateStep();
    EXPECT_EQ(Var(player, VariableId::control_enabled), 0) << "control is given back once";
    MoveTo(actor, 500, 0.5);
    UpdateStep();
    EXPECT_TRUE(gml::script::exists(actor->id)) << "only y exactly 0 ends it";
    MoveTo(actor, 500, 0);
    UpdateStep();
    EXPECT_FALSE(gml::script::exists(ObjectId::objWeaponFetchActor));
}

// No weapon: the actor stands in state 5 with its walking sprite, and the
// track still starts once; no companion or player: nothing fails.
TEST_F(WeaponFetch, MissingWeaponCompanionOrPlayerAreNoFault)
{
    gml::GMLInstance* actor = Actor(300, 200);
    SetVar(actor, VariableId::scene_state, 5);
    SetVar(actor, VariableId::timer, 2);
    for (int step = 0; step < 50; ++step) UpdateStep();
    EXPECT_EQ(State(actor), 5);
    EXPECT_EQ(Sprite(actor), ToIndex(SpriteId::sprite_2712));
    // The track asked for by the actor (the caller's current_track).
    EXPECT_NE(Text(gml::script::slot(actor, VariableId::current_track)).find("VenomDrip.mp3"), std::string::npos);
    SetVar(actor, VariableId::scene_state, 6);
    for (int step = 0; step < 5; ++step) UpdateStep();
    EXPECT_EQ(State(actor), 7);
    SetVar(actor, VariableId::scene_state, 3);
    Press(actor);
    EXPECT_EQ(State(actor), 3);
}

}  // namespace weapon_fetch_actor_test
