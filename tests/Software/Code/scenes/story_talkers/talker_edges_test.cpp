// Edges of single talkers with the real dialogue controller: the gate
// keeper's gesture at the last dialogue's second line and its frame run
// back after the end; the facing talker starts no dialogue in the step it
// completes its turn; the rise director starts its dialogue in the step
// after its pause; the walk-up director never leaves the player's rounds
// below 0; the zone talker's open bounds (340/388, 132/138); the crowd
// talker's walking copies of every enemy (one that comes later replaced in
// the next step) and its first dialogue skipped while another one shows;
// the still extras' whole frames from 0 to their count, the glow's sprite
// under its additive circle, the idle extra's pause half the time.
#include <set>

#include "Software/Code/base/DrawRecording.h"
#include "tests/support/worlds/TalkWorld.h"

namespace qwv2 {
SubsystemTables level_props_pieces_registrations();
SubsystemTables scene_actors_figures_registrations();
SubsystemTables static_props_registrations();
SubsystemTables static_props_shared_users_registrations();
SubsystemTables story_cars_registrations();
SubsystemTables story_cars_shared_users_registrations();
SubsystemTables story_directors_registrations();
SubsystemTables story_talkers_registrations();
}  // namespace qwv2

namespace talker_edges_test {

using namespace talkworld;

// The list handed to TalkWorld sits at namespace scope, so it outlives each fixture object that is
// built from it. An entry also needs its declaration in qwv2 above.
constexpr qwv2::SubsystemTablesFunction kEdgesHomes[] = {
    &qwv2::level_props_pieces_registrations, &qwv2::scene_actors_figures_registrations,
    &qwv2::static_props_registrations,       &qwv2::static_props_shared_users_registrations,
    &qwv2::story_cars_registrations,         &qwv2::story_cars_shared_users_registrations,
    &qwv2::story_directors_registrations,    &qwv2::story_talkers_registrations};

class Edges : public TalkWorld {
protected:
    Edges() : TalkWorld(kEdgesHomes) {}
};

TEST_F(Edges, TheGateKeeperGesturesAtTheLastDialoguesSecondLineAndRunsItsFrameBack)
{
    EnterWithDialogues(13);
    Player(500, 200);
    gml::GMLInstance* keeper = Put(ObjectId::objGateKeeperTalker, 600, 200);
    script::set(keeper, Builtin::sprite_index, ToIndex(SpriteId::sprite_2079));
    // Writing state 12 by hand skips the earlier dialogues: the next tick opens the last one and
    // moves on to 13, and closing that one gives 14.
    SetVar(keeper, VariableId::scene_state, 12);
    Tick(false);
    ASSERT_TRUE(Talking());
    ASSERT_EQ(State(keeper), 13.0);
    Tick(false);
    EXPECT_EQ(Var(keeper, Builtin::sprite_index), ToIndex(SpriteId::sprite_2079)) << "its first line: no gesture";
    // Lines count from 0, so 1 is the second line. It is written straight into the dialogue, which
    // spares the test from playing the first line through.
    SetVar(Dialogue(), VariableId::talk_index, 1);
    Tick(false);
    EXPECT_EQ(Var(keeper, Builtin::sprite_index), ToIndex(SpriteId::sprite_2080));
    // The sprite change and the first advance of 0.15 fall in the same step, so the frame is
    // already past 0 here.
    EXPECT_DOUBLE_EQ(Var(keeper, Builtin::image_index), 0.15);
    Ticks(40);
    // Forty more advances of 0.15 would go well past 3 if nothing stopped them. Only the whole
    // frame is compared, as sums of 0.15 need not land on exactly 3.
    EXPECT_DOUBLE_EQ(std::floor(Var(keeper, Builtin::image_index)), 3.0) << "played to 3 and stopped";
    CloseDialogue();
    Tick(false);
    EXPECT_EQ(State(keeper), 14.0);
    // The step in which frame 0 returns is left open; what counts is that it does so within the
    // limit of 40.
    EXPECT_EQ(TicksUntil([&] { return Var(keeper, Builtin::image_index) == 0; }, 40) > 0, true);
}

TEST_F(Edges, TheFacingTalkerStartsNoDialogueInTheStepItCompletesItsTurn)
{
    EnterWithDialogues(7);
    Put(ObjectId::objSceneWeaponRack, 100, 100);
    Player(340, 200);  // straight to the right: direction 0
    gml::GMLInstance* talker = Put(ObjectId::objSceneFacingTalker, 300, 200);
    // The talker turns 10 degrees a step: 25, 15, 5, and then the last 5 at once, so that it lands
    // on 0 and does not swing past to -5. The dialogue comes in the fourth step.
    script::set(talker, Builtin::image_angle, 25);
    Tick(false);
    EXPECT_EQ(Var(talker, Builtin::image_angle), 15.0);
    Tick(false);
    EXPECT_EQ(Var(talker, Builtin::image_angle), 5.0);
    Tick(false);
    EXPECT_EQ(Var(talker, Builtin::image_angle), 0.0);
    EXPECT_FALSE(Talking()) << "the turn completed: no dialogue yet";
    Tick(false);
    EXPECT_TRUE(Talking());
    EXPECT_EQ(Var(talker, VariableId::talk_index), 1.0);
}

TEST_F(Edges, TheRiseDirectorStartsItsDialogueTheStepAfterItsPause)
{
    EnterWithDialogues(1);
    Player(300, 200);
    Put(ObjectId::objRiseSceneDirector, 200, 200);
    // The pause uses up exactly these 30 steps. One tick more here would already open the dialogue
    // and fail the next check.
    Ticks(30);
    EXPECT_FALSE(Talking()) << "the step that lowers the pause to 0 does nothing else";
    Tick(false);
    EXPECT_TRUE(Talking());
}

TEST_F(Edges, TheWalkUpDirectorNeverLeavesThePlayersRoundsBelowZero)
{
    struct Case {
        double ammo, left;
    };
    // The director takes four rounds: 6 leaves 2 and 4 leaves exactly 0, while 3 would give -1
    // without the lower limit.
    constexpr Case kCases[] = {{3, 0}, {4, 0}, {6, 2}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.ammo);
        EnterWithDialogues(1);
        gml::GMLInstance* player = Player(300, 300);
        SetVar(player, VariableId::ammo, c.ammo);
        gml::GMLInstance* lead = Put(ObjectId::object_1841, 200, 200);
        script::set(lead, Builtin::image_index, 18);
        gml::GMLInstance* director = Put(ObjectId::objWalkUpSceneDirector, 0, 0);
        // Starting in state 1, with the other figure already at frame 18, lets a single tick bring
        // the director to state 2.
        SetVar(director, VariableId::scene_state, 1);
        Tick(false);
        EXPECT_EQ(State(director), 2.0);
        EXPECT_EQ(Var(player, VariableId::ammo), c.left);
        EXPECT_EQ(Var(player, Builtin::sprite_index), ToIndex(SpriteId::sprite_2355));
        EXPECT_TRUE(Instances(ObjectId::objEnemyCorpse).size() == 1) << "the prop became a body";
        // All cases share one test, so each must clear up after itself: a body left over would
        // make the next count 2. The prop needs no line of its own, since by now it is the corpse.
        DestroyAll(ObjectId::objEnemyCorpse);
        DestroyAll(ObjectId::objWalkUpSceneDirector);
        DestroyAll(ObjectId::objPlayerParent);
        Flush();
    }
}

TEST_F(Edges, TheZoneTalkersBoundsAreOpen)
{
    struct Case {
        double x, y;
        bool starts;
    };
    // The first point lies inside both ranges. Each of the others puts one coordinate exactly on a
    // bound and keeps the other inside, so a comparison that let in equality would fail just the
    // case of that bound.
    constexpr Case kCases[] = {
        {360, 135, true}, {340, 135, false}, {388, 135, false}, {360, 132, false}, {360, 138, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EnterWithDialogues(17);
        gml::GMLInstance* player = Player(c.x, c.y);
        gml::GMLInstance* talker = Put(ObjectId::objSceneZoneTalker, 360, 100);
        Tick(false);
        EXPECT_EQ(Talking(), c.starts);
        EXPECT_EQ(State(talker), c.starts ? 1.0 : 0.0);
        EXPECT_EQ(Control(player), c.starts ? 0.0 : 1.0);
        // The first case leaves its dialogue open; without this, Talking() would still be true in
        // the second case, which expects none.
        CloseDialogue();
        DestroyAll(ObjectId::objSceneZoneTalker);
        DestroyAll(ObjectId::objPlayerParent);
        Flush();
    }
}

TEST_F(Edges, TheCrowdTalkerTurnsEveryEnemyIntoAWalkingCopyWhileItsSceneRuns)
{
    EnterWithDialogues(11);
    gml::GMLInstance* enemy = Put(ObjectId::objEnemyParent, 300, 300);
    // The value serves as a mark: it is looked for again on the copy, which shows that the look
    // came from this enemy.
    script::set(enemy, Builtin::sprite_index, 77);
    gml::GMLInstance* talker = Put(ObjectId::objCrowdDispersalTalker, 400, 440);
    gml::GMLInstance* player = Player(400, 300);
    Tick(false);
    EXPECT_EQ(Instances(ObjectId::objEnemyParent).size(), 1u) << "before the scene the enemies stay";
    // The player's move from y 300 to y 500, with the talker at y 440, is the only change between
    // the two ticks, so it is what starts the scene.
    MoveTo(player, 400, 500);
    Tick(false);
    EXPECT_EQ(State(talker), 1.0);
    EXPECT_TRUE(Instances(ObjectId::objEnemyParent).empty());
    const std::vector<gml::GMLInstance*> copies = Instances(ObjectId::objSelfCollidingProp);
    // This has to be an assertion that ends the test, because copies[0] is read next and an empty
    // list has no such element.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Var(copies[0], Builtin::sprite_index), 77.0) << "the copy keeps the enemy's look";
    // One that comes later is replaced in the next step.
    Put(ObjectId::objEnemyParent, 200, 300);
    Tick(false);
    EXPECT_TRUE(Instances(ObjectId::objEnemyParent).empty());
    // One copy from each step: the first is still there, and it was not itself replaced by a
    // further one.
    EXPECT_EQ(Instances(ObjectId::objSelfCollidingProp).size(), 2u);
}

TEST_F(Edges, ADialogueAlreadyShowingMakesTheCrowdTalkerSkipItsFirst)
{
    EnterWithDialogues(11);
    gml::GMLInstance* other = Put(ObjectId::objConversationMarkerProp, 100, 100);
    Start(other, 5);
    ASSERT_TRUE(Talking());
    // The id is kept so that the later check can tell the running dialogue from one that the
    // talker might have put in its place.
    const double shown = DialogueId();
    gml::GMLInstance* talker = Put(ObjectId::objCrowdDispersalTalker, 400, 440);
    Player(400, 500);
    UpdateStep();
    EXPECT_EQ(State(talker), 1.0) << "the state rose though dialogue 0 could not start";
    EXPECT_EQ(DialogueId(), shown);
    CloseDialogue();
    UpdateStep();
    // The skipped dialogue is not made up for: the state had already moved on, so the first free
    // step goes from 1 to 2.
    EXPECT_EQ(State(talker), 2.0) << "dialogue 1 is next";
}

TEST_F(Edges, AStillExtraKeepsAWholeFrameFromZeroToItsCountAndTheGlowDrawsOverItsSprite)
{
    Enter(kPlainRoom);
    // Sprites are one frame here: round(random(1)) is 0 or 1, both kept.
    std::set<double> frames;
    // With two outcomes about equally likely, 200 extras make it practically impossible that one
    // of them never turns up.
    for (int i = 0; i < 200; ++i) {
        gml::GMLInstance* extra = Put(ObjectId::object_1629, 100, 100);
        EXPECT_EQ(Var(extra, Builtin::image_speed), 0.0);
        frames.insert(Var(extra, Builtin::image_index));
        gml::instance_destroy(extra);
    }
    // Comparing the whole set checks both directions: 0 and 1 must each occur, and a fraction such
    // as 0.4 would add a third element and fail.
    EXPECT_EQ(frames, (std::set<double>{0, 1}));
    gml::GMLInstance* glow = Put(ObjectId::objSceneGlowSprite, 200, 200);
    qwv2::props::DrawRecording recording;
    Draw(glow);
    const std::vector<qwv2::props::RecordedDraw>& calls = recording.Draws();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, qwv2::props::DrawKind::Sprite) << "no shadow first";
    EXPECT_EQ(calls[1].blendMode, 1.0);
    EXPECT_EQ(calls[2].kind, qwv2::props::DrawKind::Circle);
    EXPECT_EQ(calls[2].x2, 64.0);
    // The blend mode must be back at 0 after the circle, or whatever is drawn next would be added
    // to the picture as well.
    EXPECT_EQ(calls[3].blendMode, 0.0);
}

TEST_F(Edges, AnIdleExtraPausesAtTheEndOfALoopForThirtyTo129StepsHalfTheTime)
{
    Enter(kPlainRoom);
    int paused = 0;
    for (int i = 0; i < 400; ++i) {
        gml::GMLInstance* extra = Put(ObjectId::objSceneIdleExtra, 100, 100);
        // The speed must start above 0, since a speed of 0 after the event is how the loop
        // recognises a pause.
        script::set(extra, Builtin::image_speed, 0.15);
        Fire(extra, gml::kEventOther, gml::kOtherAnimationEnd);
        if (Var(extra, Builtin::image_speed) == 0) ++paused;
        gml::instance_destroy(extra);
    }
    // An even chance gives about 200 pauses in 400 trials with a standard deviation of 10, so both
    // bounds lie eight deviations away and chance alone will hardly fail the test.
    EXPECT_GT(paused, 120);
    EXPECT_LT(paused, 280);
}

}  // namespace talker_edges_test
