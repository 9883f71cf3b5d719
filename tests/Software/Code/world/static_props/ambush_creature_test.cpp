// The ambush creature: the cutscene holds the player, walks them in to
// x 248 before the doors swing shut and turn solid, pauses while the player
// is back at x 224 or less, wakes after 120 steps, plays its frames with the
// rumble following them and hunts after 120 steps on its last frame; then
// a table of hunting steps: no test while it prowls far off, the speed caps,
// the frontal kill by the player's facing at the moment of the attack (it
// wins over the catch), and the catch that leaves only the mauled body;
// without a player it does nothing.
#include <gtest/gtest.h>

#include <vector>

#include "SceneActorsWorld.h"
#include "Software/Code/kit/characters/SpriteKindLookup.h"
#include "Software/Code/world/static_props/AmbushCreature.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace ambush_creature_test {

using namespace sceneactorstest;
using gml::script::Builtin;
using gml::script::get;
using gml::script::set;

// Calls the ambush creature's step function by hand on a creature that shares the room with a
// player and a swing door. Stage 0 is the cutscene, which the first test follows in one run with
// its steps counted; stage 1 is the hunt, where each row of a table gets a new creature and a
// single step. The fixture's player pointer is set to null whenever the player has been destroyed.
// Destruction is queued, so survivors are counted through Live, which flushes the queue first.
constexpr double kAsleep = ToIndex(SpriteId::sprite_3170);
constexpr double kWaking = ToIndex(SpriteId::sprite_3172);
constexpr double kProwling = ToIndex(SpriteId::sprite_3168);
constexpr double kCharging = ToIndex(SpriteId::sprite_3169);
constexpr double kCorpse = ToIndex(SpriteId::sprite_3171);
constexpr double kAttackSprite = 16;  // kind 1 in the sprite-kind table
constexpr double kPlainSprite = ToIndex(SpriteId::sprPreviewHeir);

class AmbushCreature : public SceneActorsWorld {
protected:
    // The player starts at x 200, short of the 224 that begins the cutscene, with control and
    // cursor aim on and an aim of 135, so that each value the cutscene sets to 0 is seen to
    // change. The door starts open: angle 90 and not solid.
    void SetUp() override
    {
        SceneActorsWorld::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // asked for here before anything is created in a room that may not exist.
        if (HasFatalFailure()) return;
        player_ = Create(ObjectId::objPlayerParent, 200, 200);
        set(player_, VariableId::has_control, 1);
        set(player_, VariableId::aim_follows_cursor, 1);
        set(player_, VariableId::aim_direction, 135);
        door_ = Create(ObjectId::objSwingDoorB, 300, 120);
        set(door_, Builtin::image_angle, 90);
        set(door_, Builtin::solid, 0);
    }
    void TearDown() override
    {
        // Besides what the tests create, this removes the corpse and the hit effects that a kill
        // can leave behind.
        for (ObjectId o :
             {ObjectId::objAmbushCreature, ObjectId::objPlayerParent, ObjectId::objSwingDoorB, ObjectId::objEnemyCorpse,
              ObjectId::objHitParticle, ObjectId::objHitSpray, ObjectId::objHitDecal})
            DestroyAll(o);
        SceneActorsWorld::TearDown();
    }
    // A creature placed asleep with its sprite, its create run by the table.
    static gml::GMLInstance* Creature(double x, double y)
    {
        gml::GMLInstance* creature = Create(ObjectId::objAmbushCreature, x, y);
        set(creature, Builtin::sprite_index, kAsleep);
        return creature;
    }
    // Only the creature's own step runs, without the engine's motion or animation between calls.
    // The player's walk, the doors' swing and the waking frames seen here are therefore the work
    // of this one function.
    static void Steps(gml::GMLInstance* creature, int steps)
    {
        for (int step = 0; step < steps; ++step) ambush_creature_step(creature, creature);
    }
    // An instance destroyed in a step may still be listed until the queue is flushed, so the count
    // is taken afterwards. Later calls of Instances in the same case rely on this flush too.
    static size_t Live(ObjectId object)
    {
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        return Instances(object).size();
    }

    gml::GMLInstance* player_ = nullptr;
    gml::GMLInstance* door_ = nullptr;
};

// The 120 steps of sleep include the walk and the doors: 9 steps to reach x 248, 1 that starts the
// doors and 110 more. The 30 steps spent back at x 224 do not count.
TEST_F(AmbushCreature, TheCutsceneWalksThePlayerInShutsTheDoorsThenWakesAndReleasesTheHunt)
{
    gml::GMLInstance* creature = Creature(400, 200);
    EXPECT_EQ(get(player_, Builtin::sprite_index), kPlainSprite) << "the create gives the player its sprite";
    EXPECT_EQ(get(creature, VariableId::wake_timer), 120);
    Steps(creature, 60);
    EXPECT_EQ(get(player_, VariableId::has_control), 1) << "asleep until the player passes x 224";
    EXPECT_EQ(get(creature, VariableId::wake_timer), 120);

    set(player_, Builtin::x, 230);
    int steps = 0;
    // The doors are checked before each step, so they must be untouched at every position from 230
    // to 246. The walk is (248 - 230) / 2 = 9 steps.
    while (get(player_, Builtin::x) < 248) {
        EXPECT_EQ(get(door_, Builtin::image_angle), 90) << "the doors wait for the player at x 248";
        EXPECT_EQ(get(door_, Builtin::solid), 0);
        Steps(creature, 1);
        ++steps;
        EXPECT_EQ(get(player_, VariableId::has_control), 0);
        EXPECT_EQ(get(player_, VariableId::aim_follows_cursor), 0);
        EXPECT_EQ(get(player_, VariableId::aim_direction), 0);
    }
    EXPECT_EQ(steps, 9) << "two pixels a step from 230";
    // The first step with the player at 248 turns the door by 10 degrees and makes it solid at
    // once, long before it has swung shut.
    Steps(creature, 1);
    ++steps;
    EXPECT_EQ(get(door_, Builtin::image_angle), 80);
    EXPECT_EQ(get(door_, Builtin::solid), 1);
    EXPECT_EQ(get(player_, VariableId::legs_index), 0);

    // Back at x 224 the cutscene pauses, timers and all.
    const double left = get(creature, VariableId::wake_timer);
    set(player_, Builtin::x, 224);
    // The test stands on the limit itself: at exactly 224 the cutscene must pause, not just below
    // it.
    Steps(creature, 30);
    EXPECT_EQ(get(creature, VariableId::wake_timer), left);
    set(player_, Builtin::x, 248);

    // Here steps is 10, so 110 more bring the timer from 110 to 0; the sprite changes only in the
    // step after that.
    Steps(creature, 120 - steps);
    EXPECT_EQ(get(creature, VariableId::wake_timer), 0);
    EXPECT_EQ(get(creature, Builtin::sprite_index), kAsleep) << "it sleeps the 120 steps";
    Steps(creature, 1);
    EXPECT_EQ(get(creature, Builtin::sprite_index), kWaking);
    EXPECT_EQ(get(creature, Builtin::x), 383) << "the waking sprite drawn 17 pixels left";
    // Starts at 1, since the step that put on the waking sprite is counted too.
    int waking = 1;
    while (get(creature, Builtin::image_index) < 4 && waking < 40) {
        Steps(creature, 1);
        ++waking;
        // The rumble is set from the frame before it moves on by 0.2, so the frame read here is
        // one advance ahead: at frame 1 the strength is (1 - 0.2) x 2 = 1.6.
        EXPECT_NEAR(Get(GlobalSlot::rumble_strength), (get(creature, Builtin::image_index) - 0.2) * 2, 1e-9)
            << "the rumble follows the frame";
    }
    // The exact count is 4 / 0.2 = 20; repeated sums of 0.2 are inexact and may cross 4 a step
    // early or late, hence the allowance of one.
    EXPECT_NEAR(waking, 20, 1) << "frames 0 to 4 at 0.2 a step";
    int held = 0;
    while (get(creature, VariableId::stage) == 0 && held < 200) {
        Steps(creature, 1);
        ++held;
    }
    EXPECT_NEAR(held, 121, 1) << "120 steps on the last frame, released in the next";
    // Frame 4 gives 4 x 2 = 8, and the release does not set it back to 0.
    EXPECT_NEAR(Get(GlobalSlot::rumble_strength), 8, 0.01) << "left as the last frame gave it";
    EXPECT_EQ(get(creature, Builtin::sprite_index), kProwling);
    EXPECT_EQ(get(player_, VariableId::has_control), 1);
    EXPECT_EQ(get(player_, VariableId::aim_follows_cursor), 1);
}

TEST_F(AmbushCreature, AHuntingStepProwlsChargesKillsOrIsKilledByTheFrontalTest)
{
    // The rows below need one sprite with a kind above 0 and one with kind 0. Without that
    // difference the kill and the catch could no longer be told apart by sprite, so the test stops
    // here.
    ASSERT_GT(sprite_kind_of(kAttackSprite), 0);
    ASSERT_EQ(sprite_kind_of(kPlainSprite), 0);
    enum class Outcome { BothLive, CreatureDies, PlayerMauled };
    struct Case {
        const char* name;
        double playerDx;  // the player right of the creature
        double playerSprite;
        // The player stands to the right of the creature, so 180 faces it and 0 turns away.
        double facing;  // the player's aim_direction at the attack
        double sprite;  // the creature's sprite before the step
        double speed;   // its speed toward the player before the step
        Outcome outcome;
        // Read only when both live; the zeros in the other rows are fillers.
        double spriteAfter, speedAfter;
    };
    // A prowling step adds 0.15 to the speed: 0.5 becomes 0.65, and 0.9 would be 1.05 but is held
    // at 1. A charging step adds 0.5: 1 becomes 1.5, and 3.8 would be 4.3 but is held at 4. The
    // player is 150 away for far off, 60 for inside the 96 of the charge and 10 for contact.
    const Case cases[] = {
        {"prowling far off is capped at 1", 150, kAttackSprite, 180, kProwling, 0.9, Outcome::BothLive, kProwling, 1},
        {"prowling far off below the cap", 150, kAttackSprite, 180, kProwling, 0.5, Outcome::BothLive, kProwling, 0.65},
        {"within 96 it charges, capped at 4", 60, kPlainSprite, 180, kProwling, 3.8, Outcome::BothLive, kCharging, 4},
        {"charging never prowls again, even far off", 150, kPlainSprite, 180, kCharging, 1, Outcome::BothLive,
         kCharging, 1.5},
        {"met from the front with an attack sprite it dies", 10, kAttackSprite, 180, kCharging, 0,
         Outcome::CreatureDies, 0, 0},
        {"facing away, the catch", 10, kAttackSprite, 0, kCharging, 0, Outcome::PlayerMauled, 0, 0},
        {"facing it without an attack sprite, the catch", 10, kPlainSprite, 180, kCharging, 0, Outcome::PlayerMauled, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A mauling destroys the player, so the case after it needs a new one; otherwise the same
        // player is used again.
        if (player_ == nullptr) player_ = Create(ObjectId::objPlayerParent, 0, 0);
        gml::GMLInstance* creature = Creature(300, 200);
        // An older body, also a child of the player parent. It must outlive the creature's death
        // but vanish in a mauling, which removes the parent's other children.
        gml::GMLInstance* body = Create(ObjectId::objDeadBody, 40, 40);
        set(door_, Builtin::solid, 1);
        set(creature, VariableId::stage, 1);
        set(creature, Builtin::sprite_index, c.sprite);
        set(creature, Builtin::direction, 0);
        set(creature, Builtin::speed, c.speed);
        set(player_, Builtin::x, 300 + c.playerDx);
        set(player_, Builtin::y, 200);
        set(player_, Builtin::sprite_index, c.playerSprite);
        set(player_, VariableId::aim_direction, c.facing);
        ambush_creature_step(creature, creature);
        switch (c.outcome) {
        case Outcome::BothLive:
            EXPECT_EQ(get(creature, Builtin::sprite_index), c.spriteAfter);
            EXPECT_NEAR(get(creature, Builtin::speed), c.speedAfter, 1e-6);
            EXPECT_EQ(get(creature, Builtin::image_angle), get(creature, Builtin::direction));
            EXPECT_EQ(Live(ObjectId::objAmbushCreature), 1u);
            EXPECT_EQ(Live(ObjectId::objDeadBody), 1u);
            break;
        case Outcome::CreatureDies: {
            EXPECT_EQ(Live(ObjectId::objAmbushCreature), 0u);
            const std::vector<gml::GMLInstance*> corpses = Instances(ObjectId::objEnemyCorpse);
            // Fatal, because the checks below read the first corpse and there would be none to
            // read.
            ASSERT_EQ(corpses.size(), 1u);
            EXPECT_EQ(get(corpses[0], Builtin::sprite_index), kCorpse);
            EXPECT_NEAR(get(corpses[0], Builtin::direction), 180, 1e-6) << "thrown away from the player";
            EXPECT_GE(get(corpses[0], Builtin::speed), 2);
            EXPECT_EQ(get(door_, Builtin::solid), 0) << "the doors open";
            EXPECT_EQ(Live(ObjectId::objDeadBodyMauled), 0u);
            // No flush is needed here, as the Live calls above have already emptied the queue.
            EXPECT_EQ(Instances(ObjectId::objPlayerParent).size(), 2u) << "the player and the old body live";
            break;
        }
        case Outcome::PlayerMauled: {
            EXPECT_EQ(Live(ObjectId::objAmbushCreature), 0u);
            const std::vector<gml::GMLInstance*> left = Instances(ObjectId::objPlayerParent);
            ASSERT_EQ(left.size(), 1u) << "every other child of the player parent goes";
            EXPECT_EQ(get(left[0], Builtin::object_index), ToIndex(ObjectId::objDeadBodyMauled));
            EXPECT_EQ(get(left[0], VariableId::ambush_victim), 1);
            EXPECT_EQ(get(left[0], Builtin::sprite_index), ToIndex(SpriteId::sprite_1772));
            EXPECT_EQ(get(left[0], Builtin::image_index), 10);
            EXPECT_EQ(get(left[0], Builtin::speed), 3);
            EXPECT_EQ(get(door_, Builtin::solid), 1) << "the doors stay shut";
            // The player went with the mauling, so the pointer would dangle; null makes the next
            // case create a new one.
            player_ = nullptr;
            break;
        }
        }
        (void)body;
        // Leaves the player and the door for the next case but removes the bodies, which would
        // otherwise upset its counts.
        for (ObjectId o : {ObjectId::objAmbushCreature, ObjectId::objDeadBody, ObjectId::objDeadBodyMauled,
                           ObjectId::objEnemyCorpse})
            DestroyAll(o);
    }
}

// Both stages run 200 steps, well past the 120 that would end the sleep, so a timer that ran
// without a player would show.
TEST_F(AmbushCreature, WithoutAPlayerTheCreatureWaitsAndDoesNothing)
{
    DestroyAll(ObjectId::objPlayerParent);
    player_ = nullptr;
    for (double stage : {0.0, 1.0}) {
        SCOPED_TRACE(stage);
        gml::GMLInstance* creature = Creature(400, 200);
        set(creature, VariableId::stage, stage);
        set(creature, Builtin::speed, 0);
        Steps(creature, 200);
        EXPECT_EQ(get(creature, VariableId::wake_timer), 120);
        EXPECT_EQ(get(creature, Builtin::sprite_index), kAsleep);
        EXPECT_EQ(get(creature, Builtin::speed), 0);
        EXPECT_EQ(get(door_, Builtin::solid), 0);
        EXPECT_EQ(Live(ObjectId::objAmbushCreature), 1u);
        DestroyAll(ObjectId::objAmbushCreature);
    }
}

}  // namespace ambush_creature_test
