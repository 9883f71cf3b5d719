// The weapon-fetch actor through the real update phases: the start once the
// player is in, the walk in paused while the player stands in front, the
// drift and the turn of the step that reaches x 768, the address only in
// state 3 and 8 pixels below, the toss and the freeze, the 30-step pause and
// the animation to frame 9, the fetch of the nearest weapon with the track
// once, the leave with character 3 and the player's alarm, control given
// back once at the companion's last sprite, and the end at y 0 exactly; a
// room without its weapon, companion or player is no fault. The whole scene
// from creation with its companion, the toss that bursts into weapons, the
// woken targets and the marked enemies, over the level's motion grid; and
// with each instance it reads missing, nothing written to another.
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <vector>

#include "Software/Code/kit/paths/GridPaths.h"
#include "Software/Code/world/static_props/WakeableTarget.h"
#include "Software/Code/scenes/story_actors/SceneWeaponTaker.h"
#include "tests/support/SceneRoom.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/builtins/PathBuiltins.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "tests/support/ScriptWorld.h"

namespace qwv2 {
SubsystemTables story_actors_registrations();
SubsystemTables static_props_registrations();
SubsystemTables doors_props_walls_registrations();
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace weapon_fetch_actor_test {

using namespace exitworld;

constexpr qwv2::SubsystemTablesFunction kFetchSubsystems[] = {&qwv2::story_scenes_registrations};

class WeaponFetch : public SceneRoom {
protected:
    explicit WeaponFetch(std::span<const qwv2::SubsystemTablesFunction> subsystems = kFetchSubsystems)
        : SceneRoom(subsystems)
    {
    }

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
    // Its id: the weapon's record goes back to the pool once taken.
    const int32_t near = Still(ObjectId::objFetchedWeapon, 360, 260)->id;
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
    EXPECT_FALSE(gml::script::exists(near)) << "the nearest weapon was taken";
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

// --- the whole scene ----------------------------------------------------------

constexpr qwv2::SubsystemTablesFunction kFetchSceneSubsystems[] = {
    &qwv2::story_scenes_registrations, &qwv2::story_actors_registrations, &qwv2::static_props_registrations,
    &qwv2::doors_props_walls_registrations};

// A room of 1280 x 640 with its motion grid, the actor and its companion at
// the left edge beside each other, the player outside, two targets and two
// enemies, one of them marked to chase.
class WeaponFetchScene : public WeaponFetch {
protected:
    WeaponFetchScene() : WeaponFetch(kFetchSceneSubsystems) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WeaponFetch::SetUp());
        worldsupport::set_room_globals(1280, 640);
        gml::CollisionManager::Instance()->SetupGrid(1280 + 64, 640 + 64, 16, 16);
        path_grid_build();
        actor_ = Actor(-15, 330);
        companion_ = Put(ObjectId::objWeaponFetchCompanion, -15, 346);
        player_ = Player(16, 320);
        for (double x : {500.0, 560.0}) targets_.push_back(Still(ObjectId::objWakeableTarget, x, 600));
        chaser_ = Enemy(1100, 560, 1);
        stayer_ = Enemy(1150, 560, 0);
    }
    static gml::GMLInstance* Enemy(double x, double y, double chaser)
    {
        gml::GMLInstance* enemy = Put(ObjectId::objPosedEnemy, x, y);
        Value path;
        gml::path_add(path.out());
        SetVar(enemy, VariableId::grid_path, path.Number());
        SetVar(enemy, VariableId::scene_chaser, chaser);
        return enemy;
    }
    static bool Running(gml::GMLInstance* mover) { return gml::script::get(mover, Builtin::path_index) >= 0; }
    // Steps until the test holds, at most `limit`; the steps taken, or -1.
    template <class Done>
    static int StepsUntil(Done done, int limit)
    {
        for (int step = 1; step <= limit; ++step) {
            UpdateStep();
            if (done()) return step;
        }
        return -1;
    }

    gml::GMLInstance* actor_ = nullptr;
    gml::GMLInstance* companion_ = nullptr;
    gml::GMLInstance* player_ = nullptr;
    gml::GMLInstance* chaser_ = nullptr;
    gml::GMLInstance* stayer_ = nullptr;
    std::vector<gml::GMLInstance*> targets_;
};

// How the room differs from its layout and how the scene ends.
struct FetchSceneCase {
    const char* name;
    // A shotgun placed before the address (x < 0: none).
    double shotgunX, shotgunY;
    // Whether every submachine gun is taken away as it appears, so that the
    // companion never arms itself.
    bool noSubmachineGun;
    bool controlBack;
};

const FetchSceneCase kFetchSceneCases[] = {
    {"TheTossedWeaponsOnly", -1, -1, false, true},
    {"APlacedShotgunBesideThePlayer", 780, 336, false, true},
    {"TheCompanionNeverArmed", -1, -1, true, false},
};

void PrintTo(const FetchSceneCase& c, std::ostream* out) { *out << c.name; }

class WeaponFetchScenes : public WeaponFetchScene, public ::testing::WithParamInterface<FetchSceneCase> {};

TEST_P(WeaponFetchScenes, TheScenePlaysFromCreationToTheTopEdge)
{
    const FetchSceneCase& c = GetParam();
    UpdateStep();
    EXPECT_EQ(State(actor_), 0) << "the player is still outside";
    EXPECT_EQ(State(companion_), 0);
    MoveTo(player_, 40, 120);
    ASSERT_GT(StepsUntil([this] { return State(actor_) == 3; }, 1000), 0);
    EXPECT_EQ(X(actor_), 768);
    EXPECT_EQ(Y(actor_), 304) << "drifted up";
    EXPECT_EQ(gml::script::get(actor_, Builtin::image_angle), 270);
    ASSERT_GT(StepsUntil([this] { return gml::script::get(companion_, Builtin::image_angle) == 90; }, 100), 0);
    EXPECT_EQ(X(companion_), 768);
    EXPECT_EQ(Y(companion_), 368) << "drifted down";
    EXPECT_EQ(State(companion_), 2) << "turned up, waiting for its cue";

    if (c.shotgunX >= 0) Still(ObjectId::objFetchedWeapon, c.shotgunX, c.shotgunY);
    MoveTo(player_, 768, 318);
    Press(actor_);
    ASSERT_EQ(State(actor_), 4);
    EXPECT_EQ(State(companion_), 4) << "the cue";
    EXPECT_EQ(Var(player_, VariableId::control_enabled), 0);
    ASSERT_GT(StepsUntil(
                  [&] {
                      if (c.noSubmachineGun) DestroyAll(ObjectId::objWeaponSubmachineGun);
                      return State(actor_) == 7;
                  },
                  600),
              0);
    EXPECT_EQ(Sprite(actor_), ToIndex(SpriteId::sprite_2711)) << "holding the shotgun";
    EXPECT_EQ(Instances(ObjectId::objFetchedWeapon).size(), c.shotgunX >= 0 ? 1u : 0u) << "one shotgun was taken";
    EXPECT_TRUE(Running(actor_)) << "on its way to (864, 0)";
    EXPECT_EQ(Get(GlobalSlot::character), 3);
    for (gml::GMLInstance* target : targets_) EXPECT_GE(Var(target, VariableId::scene_state), 1) << "woken";
    // The actor's last place and state while it is there: it may reach the
    // top edge, and be removed, while the companion is still arming.
    double lastX = 0, lastY = 0;
    int lastState = -1;
    const auto actorId = actor_->id;
    auto followActor = [&] {
        if (!gml::script::exists(actorId)) return false;
        lastX = X(actor_);
        lastY = Y(actor_);
        lastState = State(actor_);
        return true;
    };
    const int armed = StepsUntil(
        [&] {
            if (c.noSubmachineGun) DestroyAll(ObjectId::objWeaponSubmachineGun);
            followActor();
            return Sprite(companion_) == ToIndex(SpriteId::sprite_2713);
        },
        600);
    if (c.noSubmachineGun) {
        EXPECT_EQ(armed, -1);
    } else {
        ASSERT_GT(armed, 0) << "the companion took the tossed submachine gun";
    }

    // The path stops where its last step would run past the goal (the
    // runtime does not move the mover in that step), so the route ends
    // within one step of the top edge, where the actor is removed.
    int controlGiven = 0;
    bool chased = false, stayed = true;
    const int arrived = StepsUntil(
        [&] {
            if (Var(player_, VariableId::control_enabled) == 1) {
                ++controlGiven;
                chased = Running(chaser_);
                stayed = !Running(stayer_);
                SetVar(player_, VariableId::control_enabled, 0);
            }
            return !followActor();
        },
        1500);
    ASSERT_GT(arrived, 0) << "the actor is removed at the end of its route";
    EXPECT_NEAR(lastX, 864, 3);
    EXPECT_LT(lastY, 3) << "at the top edge";
    EXPECT_EQ(lastState, 7);
    EXPECT_EQ(controlGiven, c.controlBack ? 1 : 0) << "control is given back once, after the companion is armed";
    EXPECT_EQ(chased, c.controlBack) << "with control given back the marked enemy chases the player";
    EXPECT_TRUE(stayed) << "the unmarked one stays";
    if (!c.controlBack) {
        EXPECT_FALSE(Running(chaser_));
    }
    if (!c.noSubmachineGun) {
        const auto companionId = companion_->id;
        double takerX = 0, takerY = 0;
        ASSERT_GT(StepsUntil(
                      [&] {
                          if (!gml::script::exists(companionId)) return true;
                          takerX = X(companion_);
                          takerY = Y(companion_);
                          return false;
                      },
                      1500),
                  0)
            << "the companion is removed at the end of its route";
        EXPECT_NEAR(takerX, 1215, 3) << "the companion has walked its route to (1215, 112)";
        EXPECT_NEAR(takerY, 112, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, WeaponFetchScenes, ::testing::ValuesIn(kFetchSceneCases),
                         [](const ::testing::TestParamInfo<FetchSceneCase>& info) { return info.param.name; });

// Each instance the actor reads taken out of the room in turn: the scene
// goes as far as it can without it, and a bystander (an instance of none of
// the objects read) keeps every variable the actor writes elsewhere.
TEST_F(WeaponFetchScene, AMissingInstanceSkipsWhatReadsIt)
{
    struct Case {
        const char* name;
        ObjectId missing;
        double lastState;
    };
    const Case cases[] = {
        {"player", ObjectId::objPlayerParent, 7},
        {"companion", ObjectId::objWeaponFetchCompanion, 7},
        {"weapons", ObjectId::objWeaponParent, 5},
        {"targets", ObjectId::objWakeableTarget, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gml::GMLInstance* actor = Actor(768, 304);
        gml::script::set(actor, Builtin::image_angle, 270);
        gml::GMLInstance* player = Player(768, 318);
        gml::GMLInstance* companion = Put(ObjectId::objWeaponFetchCompanion, 768, 368);
        SetVar(companion, VariableId::scene_state, 2);
        Still(ObjectId::objFetchedWeapon, 700, 330);
        gml::GMLInstance* bystander = Still(ObjectId::objWall, 20, 20);
        const std::vector<VariableId> written = {
            VariableId::control_enabled, VariableId::aim_enabled, VariableId::character,
            VariableId::scene_state,     VariableId::wave,        VariableId::control_returned};
        std::vector<double> before;
        for (VariableId v : written) before.push_back(Var(bystander, v));
        const double spriteBefore = Sprite(bystander);
        const int32_t alarmBefore = gml::instance_alarm_steps(bystander->alarms, 0);
        SetVar(actor, VariableId::scene_state, 3);
        DestroyAll(c.missing);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        if (c.missing == ObjectId::objPlayerParent) {
            Press(actor);
            EXPECT_EQ(State(actor), 3) << "no one to address it";
            SetVar(actor, VariableId::scene_state, 4);
        } else {
            Press(actor);
            EXPECT_EQ(State(actor), 4);
        }
        for (int step = 0; step < 400 && gml::script::exists(actor->id) && State(actor) < 7; ++step) {
            if (c.missing == ObjectId::objWeaponParent) DestroyAll(ObjectId::objWeaponParent);
            UpdateStep();
        }
        EXPECT_EQ(State(actor), c.lastState);
        for (size_t i = 0; i < written.size(); ++i)
            EXPECT_EQ(Var(bystander, written[i]), before[i]) << "variable " << ToIndex(written[i]);
        EXPECT_EQ(gml::instance_alarm_steps(bystander->alarms, 0), alarmBefore);
        EXPECT_EQ(Sprite(bystander), spriteBefore);
        if (c.missing != ObjectId::objPlayerParent) {
            EXPECT_EQ(Var(player, VariableId::character), c.lastState == 7 ? 3 : 0);
        }
        for (ObjectId o : {ObjectId::objWeaponFetchActor, ObjectId::objPlayerParent, ObjectId::objWeaponFetchCompanion,
                           ObjectId::objWeaponParent, ObjectId::objWall, ObjectId::objTossedWeapon}) {
            DestroyAll(o);
        }
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
}

}  // namespace weapon_fetch_actor_test
