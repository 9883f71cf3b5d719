// The scene gunmen and their leader in room 58 with the real dialogue
// controller: hidden and idle while the exit is shut; a player at exactly y
// 448 wakes neither; a raise delay of 2 lifts the gun in the next step; a
// firing gunman shoots every 21 steps with a casing each time; the leader's
// whole talk, the player held, disarmed and handed back once; and the
// leader's room start without its reference point leaves the angles alone.
#include "Software/Code/scenes/dialogue/SceneDialogueService.h"
#include "tests/support/worlds/TalkWorld.h"

namespace qwv2 {
// Declared by hand so that their addresses can go into kGunmenHomes below.
SubsystemTables animated_props_shared_users_registrations();
SubsystemTables story_actors_registrations();
}  // namespace qwv2

namespace scene_gunmen_test {

using namespace talkworld;

// Both the room entered in SetUp and the room asked for its dialogues in the talk test, so the two
// cannot drift apart.
constexpr int32_t kGunmenRoom = 58;

constexpr qwv2::SubsystemTablesFunction kGunmenHomes[] = {&qwv2::animated_props_shared_users_registrations,
                                                          &qwv2::story_actors_registrations};

class Gunmen : public TalkWorld {
protected:
    Gunmen() : TalkWorld(kGunmenHomes) {}
    void SetUp() override
    {
        TalkWorld::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check
        // Enter would run on a world that was not fully set up.
        if (HasFatalFailure()) return;
        Enter(kGunmenRoom);
    }
    static gml::GMLInstance* Gunman(double x, double y)
    {
        gml::GMLInstance* g = Put(ObjectId::objSceneGunman, x, y);
        // Set after Put, so a test can read a later 0 as "has not turned".
        script::set(g, Builtin::image_angle, 0);
        return g;
    }
    static gml::GMLInstance* Leader(double x, double y)
    {
        gml::GMLInstance* l = Put(ObjectId::objSceneGunmanLeader, x, y);
        // A different sprite from the 1390 that the talk test expects at the end, so that check
        // proves a change.
        script::set(l, Builtin::sprite_index, ToIndex(SpriteId::sprite_1335));
        script::set(l, Builtin::image_angle, 0);
        return l;
    }
    static double Count(ObjectId object)
    {
        // instance_number returns its count through the out parameter, and Number reads it back.
        Value n;
        gml::instance_number(n.out(), Value(ToIndex(object)).get());
        return n.Number();
    }
};

TEST_F(Gunmen, WhileTheExitIsShutTheyHideAndDoNothing)
{
    Set(GlobalSlot::level_exit_open, 0);
    // Below the y 448 line, where an open exit would let this player wake both. Only the shut exit
    // holds them back.
    gml::GMLInstance* player = Player(300, 500);
    gml::GMLInstance* gunman = Gunman(100, 100);
    gml::GMLInstance* leader = Leader(200, 100);
    // Ready to fire: with the exit open, these same two settings give a shot in the first step.
    SetVar(gunman, VariableId::fire_enabled, 1);
    SetVar(gunman, VariableId::attack_delay, 0);
    // SetUp entered the room before these two existed, so their room start has to be fired by
    // hand.
    Fire(gunman, gml::kEventOther, gml::kOtherRoomStart);
    Fire(leader, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_EQ(Var(gunman, Builtin::visible), 0);
    EXPECT_EQ(Var(leader, Builtin::visible), 0);
    Ticks(5);
    EXPECT_EQ(Var(gunman, Builtin::image_angle), 0);
    EXPECT_EQ(Count(ObjectId::objEnemyBullet), 0) << "no shot while shut";
    EXPECT_EQ(Control(player), 1);
    EXPECT_FALSE(Talking());
}

TEST_F(Gunmen, APlayerAtExactlyY448WakesNeither)
{
    Set(GlobalSlot::level_exit_open, 1);
    gml::GMLInstance* player = Player(300, 448);
    gml::GMLInstance* gunman = Gunman(100, 100);
    gml::GMLInstance* leader = Leader(200, 100);
    Ticks(3);
    EXPECT_EQ(Var(gunman, Builtin::image_angle), 0);
    EXPECT_EQ(Var(leader, Builtin::image_angle), 0);
    EXPECT_EQ(Control(player), 1);
    // The same three instances, half a pixel further down, show that the line itself is excluded.
    script::set(player, Builtin::y, 448.5);
    Tick(false);
    EXPECT_NE(Var(gunman, Builtin::image_angle), 0) << "below the line it turns";
    EXPECT_EQ(Control(player), 0) << "and the leader holds the player";
}

TEST_F(Gunmen, ARaiseDelayOfTwoLiftsTheGunInTheNextStep)
{
    Set(GlobalSlot::level_exit_open, 1);
    // Above the line, so neither the turn nor the talk mixes with the raise.
    Player(300, 100);
    gml::GMLInstance* gunman = Gunman(100, 100);
    SetVar(gunman, VariableId::wait_steps, 2);
    Tick(false);
    EXPECT_EQ(Var(gunman, VariableId::wait_steps), 1);
    EXPECT_EQ(Var(gunman, VariableId::trigger_mode), 1);
    EXPECT_DOUBLE_EQ(Var(gunman, Builtin::image_index), 0.15);
    // From 0.15 a step, frame 3 is due after 20 steps, and 31 unchecked steps would reach 4.65.
    // The bounds leave room for a rounded sum just under 3 that takes one more step.
    Ticks(30);
    EXPECT_GE(Var(gunman, Builtin::image_index), 3);
    EXPECT_LT(Var(gunman, Builtin::image_index), 3.15) << "it stays on frame 3";
}

TEST_F(Gunmen, AFiringGunmanShootsEveryTwentyOneStepsWithACasing)
{
    Set(GlobalSlot::level_exit_open, 1);
    Player(300, 100);
    gml::GMLInstance* gunman = Gunman(100, 100);
    SetVar(gunman, VariableId::fire_enabled, 1);
    SetVar(gunman, VariableId::attack_delay, 0);
    std::vector<int> shots;
    double ammo = Var(gunman, VariableId::ammo);
    for (int step = 1; step <= 43; ++step) {
        Tick(false);
        // A shot is recognised by the change in ammo, so the count before the first step has to be
        // read ahead of the loop.
        if (Var(gunman, VariableId::ammo) != ammo) shots.push_back(step);
        ammo = Var(gunman, VariableId::ammo);
    }
    // The first shot needs no wait, then 1 + 21 = 22 and 22 + 21 = 43. The loop ends on the third
    // shot's own step, so the after-shot count and the shake below are read before they run down
    // further.
    EXPECT_EQ(shots, (std::vector<int>{1, 22, 43}));
    EXPECT_EQ(Var(gunman, VariableId::ammo), 9);
    EXPECT_EQ(Count(ObjectId::objEjectedCasing), 3);
    EXPECT_EQ(Var(gunman, VariableId::after_shot_steps), 20);
    EXPECT_DOUBLE_EQ(Get(GlobalSlot::screen_shake), 5.8) << "6 at the shot, less the controller's 0.2 of its step";
}

TEST_F(Gunmen, TheLeaderTalksDisarmsThePlayerAndHandsItBackOnce)
{
    // Checked first, so a missing dialogue is named by its number instead of showing up as a talk
    // that never ends.
    for (int n = 0; n < 4; ++n)
        ASSERT_TRUE(qwv2::dialogue::room_has_dialogue(kGunmenRoom, n)) << "room 58 holds dialogue " << n;
    Set(GlobalSlot::level_exit_open, 1);
    gml::GMLInstance* player = Player(200, 500);
    gml::GMLInstance* gunman = Gunman(100, 100);
    gml::GMLInstance* leader = Leader(200, 300);
    bool raiseSet = false;
    const int ticks = AnswerUntil([&] {
        // Latched during the talk, because the delay counts down and could be gone by the time the
        // talk is over.
        if (Var(gunman, VariableId::wait_steps) >= 2) raiseSet = true;
        // Both conditions are needed: the leader in its last state and the last dialogue closed.
        return State(leader) == 4 && !Talking();
    });
    ASSERT_GT(ticks, 0);
    EXPECT_EQ(dialogues_, 4);
    EXPECT_TRUE(raiseSet) << "the gunmen were given a raise delay";
    Tick(false);
    EXPECT_EQ(Control(player), 1);
    EXPECT_EQ(Var(player, Builtin::sprite_index), ToIndex(SpriteId::sprPreviewInspector));
    EXPECT_EQ(Var(leader, Builtin::sprite_index), ToIndex(SpriteId::sprite_1390));
    // Sprite 5 serves as a marker: a second hand-over would put the preview sprite back over it.
    script::set(player, Builtin::sprite_index, 5);
    Tick(false);
    EXPECT_EQ(Var(player, Builtin::sprite_index), 5) << "handed back once, while it still has control";
}

TEST_F(Gunmen, TheLeadersRoomStartWithoutItsReferencePointKeepsTheAngles)
{
    Set(GlobalSlot::level_exit_open, 1);
    gml::GMLInstance* gunman = Gunman(100, 100);
    gml::GMLInstance* leader = Leader(200, 100);
    // Neither the starting 0 nor the 270 expected later, so any turn by the first room start would
    // show.
    script::set(gunman, Builtin::image_angle, 45);
    Fire(leader, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_EQ(Var(leader, Builtin::visible), 1);
    EXPECT_EQ(Var(gunman, Builtin::image_angle), 45);
    // Added only now, so the second room start must look for the reference point afresh. The
    // gunman at (100, 100) has the same x as the point faced, and y grows downward, which makes
    // the angle 270.
    Put(ObjectId::objProximityDoor, 68, 200);  // the point faced is (100, 200): straight down
    Fire(leader, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_EQ(Var(gunman, Builtin::image_angle), 270);
}

}  // namespace scene_gunmen_test
