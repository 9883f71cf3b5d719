// The contact kill: an enemy touched through a wall stays; object 233 is
// always class 0; a knock-down's tallies; two kills in one step; a class-6
// contact with a weapon grabber; the class-5 burst around every player; the
// cut variants of class 2 over seeded draws; the undefined class.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Software/Code/characters/player_behaviour/CombatWorld.h"
#include "Software/Code/characters/player_behaviour/ContactKill.h"
#include "platform/CRand.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "runekiln/lib/instance/InstanceAlarms.h"

namespace playertest {
namespace {

// Runs contacts between the player and an enemy through player_step_combat and checks what each
// one leaves behind. A test chooses the kind of kill by giving player_ a pose, places an enemy,
// calls Contact, then reads variables on the enemy, tallies in the globals, and the bodies and
// popups that are alive. SetUp has to create the kill sprite list and the starting flags before
// the first contact. A destroyed enemy is read before the destroy queue is flushed, so tests that
// loop over cases inspect it first and call DestroyAll last.
class ContactKill : public CombatWorld {
protected:
    void SetUp() override
    {
        CombatWorld::SetUp();
        Value list;
        gml::ds_list_create(list.out());
        // The global receives the list's handle, so contacts append to the same list that
        // KillSprites measures.
        gml::value_copy(script::global(GlobalSlot::kill_sprite_list), list.get());
        // Both flags start at 1 because a kill is expected to drop them to 0; starting at 0 would
        // hide a kill that never wrote them.
        script::set_global(GlobalSlot::player_no_kill_flag, 1);
        script::set_global(GlobalSlot::only_common_kills_flag, 1);
        // The bonus of 160 expected in TalliesOfAKillAndOfAKnockDown holds for this factor.
        script::set_global(GlobalSlot::kill_bonus_factor, 2);
    }
    // Passes the enemy's own object index, so the rules see the type it was created with. The
    // other five arguments are zero and the result is dropped: a contact is judged by its side
    // effects alone. Nothing is flushed here, which keeps a killed enemy readable for the checks
    // that follow.
    void Contact(GMLInstance* enemy)
    {
        Value object(script::get(enemy, Builtin::object_index)), zero(0.0), result;
        player_step_combat(result.out(), enemy, player_, object, zero, zero, zero, zero, zero);
    }
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }
    static double Global(GlobalSlot slot) { return script::global_number(slot); }
    // The list keeps growing during a test, so a test with several contacts should compare two
    // readings, as the tallies test does with its "before" value.
    static double KillSprites()
    {
        Value size;
        gml::ds_list_size(size.out(), script::global(GlobalSlot::kill_sprite_list));
        return size.Number();
    }
    // Collects the instances first and returns them, so a caller can destroy or index them without
    // doing so inside the with_object walk. The order is the order of that walk.
    static std::vector<GMLInstance*> All(ObjectId object)
    {
        std::vector<GMLInstance*> found;
        script::with_object(object, [&found](GMLInstance* i) { found.push_back(i); });
        return found;
    }
    // Needed between the cases of a loop: LiveCount expectations are absolute, so a corpse or
    // popup left by one case would be counted in the next.
    static void DestroyAll(std::initializer_list<ObjectId> objects)
    {
        for (ObjectId object : objects)
            for (GMLInstance* i : All(object)) gml::instance_destroy(i);
        Flush();
    }
    // Gives -1 for an instance that has no alarm storage at all, so a test can expect "no alarm"
    // without first checking the pointer.
    static int32_t Alarm(GMLInstance* i, int32_t n) { return i->alarms ? gml::instance_alarm_steps(i->alarms, n) : -1; }
    // The default spot is level with the player and to the right of it, so the direction away from
    // the player is 0.
    GMLInstance* Gangster(double x = 120, double y = 100)
    {
        return PutObject(ChildOf(ObjectId::objEnemyGangParent), x, y);
    }
};

// Pose 13 kills in the open, as the tallies test shows, so the wall is what stops this contact.
// Player and enemy share row 1, in columns 1 and 6, with the wall in column 3 between them.
TEST_F(ContactKill, AnEnemyBehindAWallOnlyChangesItsMask)
{
    Draw({
        "..........",
        "...#......",
        "..........",
    });
    script::set(player_, Builtin::x, kCell + 8);
    script::set(player_, Builtin::y, kCell + 8);
    SetPose(player_, 13);
    GMLInstance* enemy = Gangster(6 * kCell + 8, kCell + 8);
    // A starting mask other than 256 proves that the contact wrote the new one.
    script::set(enemy, Builtin::mask_index, 5);
    Contact(enemy);
    EXPECT_TRUE(Alive(enemy));
    EXPECT_EQ(script::get(enemy, Builtin::mask_index), 256);
    EXPECT_TRUE(IsUndefined(enemy, VariableId::kill_class));
    EXPECT_EQ(Global(GlobalSlot::player_no_kill_flag), 1);
    EXPECT_EQ(Global(GlobalSlot::kill_points), 0);
    EXPECT_EQ(KillSprites(), 0);
    EXPECT_EQ(LiveCount(ObjectId::objEnemyCorpse), 0);
}

// Compares a real kill with a knock-down. Both remove the enemy, clear both flags, add the bonus
// and record a sprite; only the kill earns points, a count, a popup and a corpse, while the
// knock-down leaves a downed body instead.
TEST_F(ContactKill, TalliesOfAKillAndOfAKnockDown)
{
    struct Case {
        const char* name;
        double pose;
        double points, count, popups, corpses, downed;
    } cases[] = {{"class-0 swing", 13, 800, 1, 1, 1, 0}, {"knock-down", 319, 0, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script::set_global(GlobalSlot::kill_points, 0);
        script::set_global(GlobalSlot::kill_count, 0);
        script::set_global(GlobalSlot::level_points, 0);
        script::set_global(GlobalSlot::kill_bonus_points, 0);
        // The tallies accumulate across contacts, so they are reset here to let both cases expect
        // absolute values.
        script::set_global(GlobalSlot::player_no_kill_flag, 1);
        SetPose(player_, c.pose);
        const double before = KillSprites();
        GMLInstance* enemy = Gangster(130, 100);
        Contact(enemy);
        EXPECT_FALSE(Alive(enemy));
        // These reads rely on the enemy still being in the destroy queue; DestroyAll flushes it at
        // the end of the case.
        EXPECT_EQ(Var(enemy, VariableId::kill_class), c.pose == 13 ? 0 : 4);
        EXPECT_EQ(Global(GlobalSlot::kill_points), c.points);
        EXPECT_EQ(Global(GlobalSlot::level_points), c.points);
        EXPECT_EQ(Global(GlobalSlot::kill_count), c.count);
        EXPECT_EQ(Global(GlobalSlot::player_no_kill_flag), 0);
        EXPECT_EQ(Global(GlobalSlot::only_common_kills_flag), 0);
        EXPECT_EQ(Global(GlobalSlot::kill_bonus_points), 160);
        EXPECT_EQ(KillSprites(), before + 1);
        EXPECT_EQ(LiveCount(ObjectId::objComboScorePopup), c.popups);
        EXPECT_EQ(LiveCount(ObjectId::objEnemyCorpse), c.corpses);
        EXPECT_EQ(LiveCount(ObjectId::objEnemyDowned), c.downed);
        EXPECT_EQ(Var(enemy, VariableId::alert_exempt), c.downed);
        for (GMLInstance* body : All(ObjectId::objEnemyDowned)) {
            EXPECT_EQ(Pose(body), 296);
            EXPECT_EQ(Var(body, VariableId::origin_x), X(body));
            // The angle is compared as a plain number, so 180 would fail here although it points
            // the same way as -180.
            EXPECT_NEAR(script::get(body, Builtin::image_angle), -180.0, 1e-9);
        }
        for (GMLInstance* corpse : All(ObjectId::objEnemyCorpse)) {
            EXPECT_EQ(Pose(corpse), 213);
            EXPECT_EQ(Alarm(corpse, 0), 6);
            EXPECT_NEAR(script::get(corpse, Builtin::direction), 0.0, 1e-9);
        }
        DestroyAll({ObjectId::objEnemyCorpse, ObjectId::objEnemyDowned, ObjectId::objComboScorePopup});
    }
}

TEST_F(ContactKill, AKnockedDownEnemyIsFlungAwayFromTheCharacter)
{
    struct Case {
        const char* name;
        double enemyX, enemyY;
        // Angles are in degrees and y grows downwards: an enemy at (100, 90) is above the player
        // at (100, 100) and flies off at 90, one at (90, 100) at 180.
        double away;
    } cases[] = {{"to the right", 110, 100, 0}, {"above", 100, 90, 90}, {"to the left", 90, 100, 180}};
    SetPose(player_, 319);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GMLInstance* enemy = Gangster(c.enemyX, c.enemyY);
        Contact(enemy);
        EXPECT_FALSE(Alive(enemy));
        Flush();
        ASSERT_EQ(LiveCount(ObjectId::objEnemyDowned), 1);
        GMLInstance* body = script::first_instance(ObjectId::objEnemyDowned);
        EXPECT_EQ(X(body), c.enemyX);
        EXPECT_EQ(Y(body), c.enemyY);
        EXPECT_NEAR(script::get(body, Builtin::direction), c.away, 1e-9);
        // Only a lower bound is checked; the exact speed is not part of this test.
        EXPECT_GE(script::get(body, Builtin::speed), 2);
        DestroyAll({ObjectId::objEnemyDowned});
    }
    EXPECT_TRUE(Alive(player_));
}

TEST_F(ContactKill, Object233IsClass0WhateverThePose)
{
    // Each of these poses gives an ordinary enemy something else: 319 a knock-down of class 4,
    // 1736 a cut, 2003 class 6, and 9 no class at all. Getting 0 for all four shows that the
    // object outranks the pose.
    for (double pose : {319.0, 1736.0, 2003.0, 9.0}) {
        SCOPED_TRACE(pose);
        SetPose(player_, pose);
        GMLInstance* enemy = Put(ObjectId::objPosedEnemy, 120, 100);
        Contact(enemy);
        EXPECT_EQ(Var(enemy, VariableId::kill_class), 0);
        EXPECT_EQ(Var(enemy, VariableId::special_kind), 1);
        ASSERT_EQ(LiveCount(ObjectId::objEnemyCorpse), 1);
        // The corpse sprite differs too: 390 here, against 213 for the ordinary class-0 kill.
        EXPECT_EQ(Pose(All(ObjectId::objEnemyCorpse)[0]), 390);
        DestroyAll({ObjectId::objEnemyCorpse, ObjectId::objComboScorePopup});
    }
}

TEST_F(ContactKill, APoseNoRuleNamesLeavesTheClassUndefinedAndKillsAsClass0)
{
    SetPose(player_, 9);
    GMLInstance* enemy = Gangster();
    Contact(enemy);
    // The class must stay undefined rather than become 0, even though the corpse and the 800
    // points match a class-0 kill.
    EXPECT_TRUE(IsUndefined(enemy, VariableId::kill_class));
    EXPECT_FALSE(Alive(enemy));
    EXPECT_EQ(LiveCount(ObjectId::objEnemyCorpse), 1);
    EXPECT_EQ(Global(GlobalSlot::kill_points), 800);
}

TEST_F(ContactKill, TwoKillsInOneStepLeaveTwoPositionsAndTwoPopups)
{
    SetPose(player_, 13);
    GMLInstance* first = Gangster(120, 100);
    GMLInstance* second = Gangster(100, 120);
    Contact(first);
    Contact(second);
    EXPECT_EQ(Global(GlobalSlot::kill_count), 2);
    // The arrays should hold x = 120, 100 and y = 100, 120. The two entries checked are the ones
    // equal to 120, so a swapped index or axis would read 100 and fail.
    EXPECT_EQ(gml::value_number(gml::value_element(script::global(GlobalSlot::kill_x), 0)), 120);
    EXPECT_EQ(gml::value_number(gml::value_element(script::global(GlobalSlot::kill_y), 1)), 120);
    EXPECT_EQ(LiveCount(ObjectId::objComboScorePopup), 2);
    EXPECT_EQ(Global(GlobalSlot::level_points), 1600);
    for (GMLInstance* popup : All(ObjectId::objComboScorePopup)) {
        Value text;
        gml::value_copy(text.out(), script::slot(popup, VariableId::popup_text));
        // Each popup shows its own kill's 800, not the running total of 1600.
        EXPECT_EQ(text.Text(), "800pts");
    }
}

TEST_F(ContactKill, Class6SparesAWeaponGrabberAfterItsTallies)
{
    SetPose(player_, 2003);
    GMLInstance* grabber = Put(ObjectId::objBulletproofStatic, 120, 100);
    Contact(grabber);
    EXPECT_TRUE(Alive(grabber));
    // The class and tallies are written before the grabber is spared, so it counts as a kill while
    // staying alive with no corpse and no popup.
    EXPECT_EQ(Var(grabber, VariableId::kill_class), 6);
    EXPECT_EQ(Var(grabber, VariableId::special_kind), 1);
    EXPECT_EQ(Global(GlobalSlot::kill_points), 800);
    EXPECT_EQ(Global(GlobalSlot::kill_count), 1);
    EXPECT_EQ(LiveCount(ObjectId::objEnemyCorpse), 0);
    EXPECT_EQ(LiveCount(ObjectId::objComboScorePopup), 0);
    // An ordinary enemy under the same pose does die. The single corpse found must be its own,
    // since the grabber left none.
    GMLInstance* gangster = Gangster(100, 120);
    Contact(gangster);
    EXPECT_FALSE(Alive(gangster));
    ASSERT_EQ(LiveCount(ObjectId::objEnemyCorpse), 1);
    // The corpse sprite may be any of these five, so the test accepts the set instead of one
    // value.
    const std::set<double> class6 = {2453, 2454, 2455, 2456, 2457};
    EXPECT_TRUE(class6.count(Pose(All(ObjectId::objEnemyCorpse)[0])));
}

TEST_F(ContactKill, Class5BurstsAroundEveryPlayer)
{
    GMLInstance* second = Put(ObjectId::objPlayerWithUseKey, 300, 300);
    // The facing is fixed so that the burst's origin can be predicted: 12 pixels ahead at 90
    // degrees is straight up, from (300, 300) to (300, 288).
    SetVar(second, VariableId::face_direction, 90);
    SetPose(player_, 1576);
    Contact(Gangster());
    double rays = 0;
    for (GMLInstance* player : {player_, second}) {
        const double count = Var(player, VariableId::burst_count);
        EXPECT_GE(count, 10);
        EXPECT_LT(count, 30);
        // The index ends equal to the count, which shows that the burst ran through all its rays.
        EXPECT_EQ(Var(player, VariableId::burst_index), count);
        rays += count;
    }
    EXPECT_EQ(Var(second, VariableId::burst_x), 300);
    EXPECT_NEAR(Var(second, VariableId::burst_y), 288, 1e-9);
    // One puff is expected per ray, summed over both players; the sparks below are bounded at 8 to
    // 16 per player. The kill itself still makes one corpse and one popup.
    EXPECT_EQ(LiveCount(ObjectId::objBurstPuff), rays);
    EXPECT_GE(LiveCount(ObjectId::objFlickerSpark), 2 * 8);
    EXPECT_LE(LiveCount(ObjectId::objFlickerSpark), 2 * 16);
    ASSERT_EQ(LiveCount(ObjectId::objEnemyCorpse), 1);
    GMLInstance* corpse = All(ObjectId::objEnemyCorpse)[0];
    EXPECT_EQ(script::get(corpse, Builtin::image_speed), 0.25);
    EXPECT_GE(Alarm(corpse, 2), 60);
    EXPECT_EQ(LiveCount(ObjectId::objComboScorePopup), 1);
}

TEST_F(ContactKill, CutVariantsMakeTheirPiecesOverSeededDraws)
{
    // Per variant: the pieces' frames and y scales (0: unchanged) and
    // whether a whole corpse or a shedding body is made.
    struct Variant {
        std::vector<double> frames;
        std::vector<double> yscales;
        bool whole, shedding;
    };
    // The position in this table is the value of cut_variant, so the rows must keep their order.
    // Variant 4, for example, expects two pieces with frames 4 and 6.
    const Variant variants[] = {
        {{}, {}, true, false},          {{0, 1}, {1, 1}, false, false}, {{2, 3}, {1, 1}, false, false},
        {{4, 5}, {1, 1}, false, false}, {{4, 6}, {1, 1}, false, false}, {{7}, {1}, false, true},
    };
    SetPose(player_, 1736);
    std::set<int> seen;
    // Stops once all six variants have appeared. If 399 seeds are not enough, the size check after
    // the loop fails.
    for (unsigned seed = 1; seed < 400 && seen.size() < 6; ++seed) {
        // Seeding before the enemy is placed puts its creation and its kill under the same seed,
        // so the seed in a failure trace reproduces the case.
        platform::CSrand(seed);
        GMLInstance* enemy = Gangster();
        Contact(enemy);
        const int variant = static_cast<int>(Var(enemy, VariableId::cut_variant));
        // These must be ASSERTs, because the value indexes the table just below.
        ASSERT_GE(variant, 0);
        ASSERT_LE(variant, 5);
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", variant " << variant);
        seen.insert(variant);
        const Variant& v = variants[variant];
        std::vector<GMLInstance*> pieces = All(ObjectId::objTumblingBody);
        ASSERT_EQ(pieces.size(), v.frames.size());
        // Pieces are matched to frames by position, so this depends on the order in which
        // with_object visits them.
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(script::get(pieces[i], Builtin::image_index), v.frames[i]);
            EXPECT_EQ(script::get(pieces[i], Builtin::image_yscale), v.yscales[i]);
            EXPECT_EQ(Pose(pieces[i]), 1752);
            // In variants 3 and 4 the second piece gets no alarm; every other piece has 6 steps on
            // alarm 0.
            const bool unalarmed = (variant == 3 || variant == 4) && i == 1;
            EXPECT_EQ(Alarm(pieces[i], 0), unalarmed ? -1 : 6) << i;
        }
        // A whole body can come out as either object, so the two counts are added.
        EXPECT_EQ(LiveCount(ObjectId::objEnemyCorpse) + LiveCount(ObjectId::objFinishableCrawler), v.whole ? 1 : 0);
        EXPECT_EQ(LiveCount(ObjectId::objKickableShedding), v.shedding ? 1 : 0);
        EXPECT_EQ(LiveCount(ObjectId::objComboScorePopup), 1);
        DestroyAll({ObjectId::objTumblingBody, ObjectId::objEnemyCorpse, ObjectId::objFinishableCrawler,
                    ObjectId::objKickableShedding, ObjectId::objComboScorePopup});
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(ContactKill, ACommonKindIsAlwaysCutInTwo)
{
    SetPose(player_, 1736);
    for (unsigned seed = 1; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        platform::CSrand(seed);
        GMLInstance* enemy = PutObject(ChildOf(ObjectId::objEnemyCommonKindParent), 120, 100);
        Contact(enemy);
        const double variant = Var(enemy, VariableId::cut_variant);
        // For this kind the variant is also the first frame: 0 gives frames 0 and 1, 2 gives 2 and
        // 3. Variant 0 therefore makes two pieces here, while for a gangster it leaves a whole
        // body.
        EXPECT_TRUE(variant == 0 || variant == 2);
        EXPECT_EQ(Var(enemy, VariableId::alert_exempt), 1);
        std::vector<GMLInstance*> pieces = All(ObjectId::objTumblingBody);
        ASSERT_EQ(pieces.size(), 2u);
        EXPECT_EQ(script::get(pieces[0], Builtin::image_index), variant);
        EXPECT_EQ(script::get(pieces[1], Builtin::image_index), variant + 1);
        EXPECT_EQ(Pose(pieces[0]), 1995);
        EXPECT_EQ(LiveCount(ObjectId::objEnemyCorpse), 0);
        DestroyAll({ObjectId::objTumblingBody, ObjectId::objComboScorePopup});
    }
    // The flag survives all these kills; a single gangster kill clears it in the tallies test.
    EXPECT_EQ(Global(GlobalSlot::only_common_kills_flag), 1);
}

TEST_F(ContactKill, KnockDownFromTheChargePoseSpraysShards)
{
    SetPose(player_, 1414);
    Contact(Gangster());
    // The contact also changes the player, moving it from pose 1414 to 1413.
    EXPECT_EQ(Pose(player_), 1413);
    EXPECT_EQ(LiveCount(ObjectId::objShard), 12);
    for (GMLInstance* shard : All(ObjectId::objShard)) {
        EXPECT_EQ(Pose(shard), 1475);
        // The shards start within 4 pixels of the enemy's position, not the player's.
        EXPECT_NEAR(X(shard), 120, 4);
        EXPECT_NEAR(Y(shard), 100, 4);
    }
    EXPECT_EQ(LiveCount(ObjectId::objComboScorePopup), 0);
}

TEST_F(ContactKill, Class7TurnsThePlayerToItsPose)
{
    SetPose(player_, 3608);
    // Starts at 1 so that the 0 expected below proves the contact stopped the animation.
    script::set(player_, Builtin::image_speed, 1);
    Contact(PutObject(ChildOf(ObjectId::objEnemyUnlistedFactionParent), 120, 100));
    EXPECT_EQ(Pose(player_), 3606);
    EXPECT_EQ(script::get(player_, Builtin::image_speed), 0);
    ASSERT_EQ(LiveCount(ObjectId::objEnemyCorpse), 1);
    GMLInstance* corpse = All(ObjectId::objEnemyCorpse)[0];
    EXPECT_EQ(Pose(corpse), 3630);
    EXPECT_EQ(script::get(corpse, Builtin::image_speed), 0.15);
}

}  // namespace
}  // namespace playertest
