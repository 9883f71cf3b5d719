// The shooting scene with the real dialogue controller: a player at y 196
// starts nothing, at 195 it is walked up to 164; the director's whole scene
// (enemies cleared, dialogues 0 to 2, the victim brought out and animated,
// the one shot, dialogue 3, the release); the bystander's switch to lines 10
// to 12; the corpse talker silent without a corpse, then opening the exit.
// The actors a step needs, when missing, make it wait: one row each.
#include "tests/support/worlds/TalkWorld.h"

namespace qwv2 {
// Declared by hand, so the namespace and signature must match the definitions exactly or the link
// fails.
SubsystemTables downed_enemies_shared_users_registrations();
SubsystemTables story_actors_registrations();
}  // namespace qwv2

namespace shooting_scene_test {

using namespace talkworld;

constexpr qwv2::SubsystemTablesFunction kShootingSceneHomes[] = {&qwv2::downed_enemies_shared_users_registrations,
                                                                 &qwv2::story_actors_registrations};

// The case table's lambdas reach the world through a ShootingScene reference. C++ denies a derived
// test class protected members through a base reference, so what they call has to be public; hence
// the using line.
class ShootingScene : public TalkWorld {
public:
    ShootingScene() : TalkWorld(kShootingSceneHomes) {}
    // For the case table's steps.
    using TalkWorld::AnswerUntil;

protected:
    void SetUp() override
    {
        TalkWorld::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the room would be entered on a half-built world.
        if (HasFatalFailure()) return;
        EnterWithDialogues(13);
    }
    // The builtin writes its result through the out pointer; the count comes back as a double, the
    // script number type.
    static double Count(ObjectId object)
    {
        Value n;
        gml::instance_number(n.out(), Value(ToIndex(object)).get());
        return n.Number();
    }
};

TEST_F(ShootingScene, TheDirectorWalksTheTalksTheShotAndTheRelease)
{
    gml::GMLInstance* director = Put(ObjectId::objShootingSceneDirector, 300, 100);
    gml::GMLInstance* player = Player(300, 196);
    Put(ObjectId::objEnemyParent, 500, 300);
    Ticks(3);
    EXPECT_EQ(State(director), 0) << "at y 196 nothing starts";
    EXPECT_EQ(Var(player, Builtin::y), 196);
    script::set(player, Builtin::y, 195);
    // One step both starts the scene and moves the player, so 195 already reads 194 here.
    Tick(false);
    EXPECT_EQ(Var(player, Builtin::y), 194) << "walked up a pixel a step";
    EXPECT_EQ(Control(player), 0);
    // From 194 to 164 is 30 more steps at a pixel each; the limit of 100 only bounds a walk that
    // never ends.
    const int walked = TicksUntil([&] { return State(director) == 1; }, 100);
    ASSERT_GT(walked, 0);
    EXPECT_EQ(Var(player, Builtin::y), 164);
    EXPECT_EQ(Var(player, Builtin::sprite_index), ToIndex(SpriteId::sprite_3402));
    // State 1 comes first; the clearing and the victim are checked one step later.
    Tick(false);
    EXPECT_EQ(Count(ObjectId::objEnemyParent), 0) << "the talk clears every enemy";
    EXPECT_EQ(Count(ObjectId::objSceneShotVictim), 1);
    // Placed after the first clearing, so it vanishes only if the clearing goes on beyond the
    // talk's first step.
    Put(ObjectId::objEnemyParent, 500, 300);
    Tick(true);
    EXPECT_EQ(Count(ObjectId::objEnemyParent), 0) << "one made during the talk too";
    // At least 3 rather than exactly 3, so a later state also ends the wait.
    const int shot = AnswerUntil([&] { return State(director) >= 3; }, 3000);
    ASSERT_GT(shot, 0);
    EXPECT_EQ(Count(ObjectId::objPlayerBullet), 1);
    EXPECT_GE(Var(script::first_instance(ObjectId::objSceneShotVictim), Builtin::image_index), 5);
    const int released = AnswerUntil([&] { return State(director) == 5; }, 3000);
    ASSERT_GT(released, 0);
    EXPECT_EQ(Control(player), 1);
    EXPECT_EQ(Var(player, Builtin::sprite_index), ToIndex(SpriteId::sprPreviewInspector));
}

TEST_F(ShootingScene, MissingActorsMakeTheirStepsWait)
{
    // Each row builds its own actors and runs in a fresh world, so rows can be added or reordered
    // without regard to their neighbours.
    struct Case {
        const char* name;
        std::function<void(ShootingScene&)> run;
    } cases[] = {
        {"the director without its victim never shoots",
         [](ShootingScene& t) {
             // At y 170 the player is already past the line at 195 and has 6 pixels to walk to
             // 164, well within the 20 steps allowed.
             gml::GMLInstance* director = t.Put(ObjectId::objShootingSceneDirector, 300, 100);
             gml::GMLInstance* player = t.Player(300, 170);
             t.TicksUntil([&] { return t.State(director) == 1; }, 20);
             // This step brings the victim out; destroying it any earlier would remove nothing.
             t.Ticks(1);
             t.DestroyAll(ObjectId::objSceneShotVictim);
             // The predicate never holds, so the full limit of 600 is spent answering dialogues
             // before the state is checked.
             t.AnswerUntil([] { return false; }, 600);
             EXPECT_EQ(t.State(director), 1);
             EXPECT_EQ(t.Control(player), 0);
         }},
        {"the bystander without the director keeps lines 4 to 7",
         [](ShootingScene& t) {
             gml::GMLInstance* bystander = t.Put(ObjectId::objSceneBystanderTalker, 300, 200);
             t.Player(300, 220);
             t.Tick(false);
             EXPECT_EQ(t.Var(bystander, VariableId::dialogue_index), 5);
             EXPECT_EQ(t.Var(bystander, VariableId::dialogue_end), 8);
         }},
        {"the corpse talker without a corpse stays silent",
         [](ShootingScene& t) {
             gml::GMLInstance* talker = t.Put(ObjectId::objSceneCorpseTalker, 300, 200);
             gml::GMLInstance* player = t.Player(300, 260);
             t.Ticks(5);
             EXPECT_EQ(t.Var(talker, VariableId::dialogue_index), 8);
             EXPECT_FALSE(t.Talking());
             // The corpse lies far from both talker and player: its presence in the room is
             // enough.
             t.Put(ObjectId::objEnemyCorpse, 100, 100);
             EXPECT_GT(t.AnswerUntil([&] { return t.Var(talker, VariableId::arrival_state) == 1; }, 2000), 0);
             EXPECT_EQ(t.Get(GlobalSlot::level_exit_open), 1);
             EXPECT_EQ(t.Control(player), 1);
         }},
        {"no player: the director does nothing",
         [](ShootingScene& t) {
             gml::GMLInstance* director = t.Put(ObjectId::objShootingSceneDirector, 300, 100);
             t.Ticks(5);
             EXPECT_EQ(t.State(director), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared first, so that an open exit seen by a row was opened by that row.
        Set(GlobalSlot::level_exit_open, 0);
        c.run(*this);
        // The world is rebuilt by hand between rows. The SetUp after the last row is needed too,
        // since the framework calls TearDown once more when the test ends.
        TearDown();
        SetUp();
    }
}

TEST_F(ShootingScene, TheBystanderSwitchesToItsLaterLinesOnce)
{
    gml::GMLInstance* director = Put(ObjectId::objShootingSceneDirector, 600, 100);
    gml::GMLInstance* bystander = Put(ObjectId::objSceneBystanderTalker, 300, 200);
    SetVar(bystander, VariableId::dialogue_index, 6);  // two of lines 4 to 7 given
    // The director's frame alone triggers the switch; no player is placed and its state is left
    // untouched.
    script::set(director, Builtin::image_index, 1);
    Tick(false);
    EXPECT_EQ(Var(bystander, VariableId::dialogue_index), 10);
    EXPECT_EQ(Var(bystander, VariableId::dialogue_end), 13);
    // 12 lies inside the new range of 10 to 12, so a repeated switch would show by putting the
    // index back to 10.
    SetVar(bystander, VariableId::dialogue_index, 12);
    Tick(false);
    EXPECT_EQ(Var(bystander, VariableId::dialogue_index), 12) << "the switch happens once";
}

}  // namespace shooting_scene_test
