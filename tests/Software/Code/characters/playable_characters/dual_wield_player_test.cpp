// Object 1347, the dual-wield character, beyond the twins' shared magazine:
// its style at create (plain in four rooms and under the style screen), the
// two scene animations (2739 giving style 3), the sweeps by style (sweep A's
// spared kinds, style 1's head-on facing finisher and blows), the roll on
// space in style 0 only and proof against bullets, and the buttons' style
// and pose guards.
#include <gtest/gtest.h>

#include "tests/support/worlds/CharacterWorld.h"

namespace qwv2 {
// Declared by hand because no included header is named for it. Its address goes into the array
// below, which the constructor passes to CharacterWorld.
SubsystemTables executions_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

// The sprite the sweep tests put the character in before they run its step.
constexpr double kDualAttackPose = 126;

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kDualWieldPlayerHomes[] = {&qwv2::executions_registrations};

// The fixture sets up the world first and then has sounds counted, so that heard_ and HeardCount
// can be used. The character stands at (200, 150) unless a test gives another x, so enemies put at
// x 195 or 205 are 5 pixels from it.
class DualWieldPlayer : public CharacterWorld {
protected:
    DualWieldPlayer() : CharacterWorld(kDualWieldPlayerHomes) {}
    void SetUp() override
    {
        CharacterWorld::SetUp();
        CountSounds();
    }
    // The style is written after Put, because Put runs the create event and that picks a style of
    // its own. Written earlier, the value would be replaced by the create's choice.
    gml::GMLInstance* Styled(double style, double x = 200)
    {
        gml::GMLInstance* player = Put(ObjectId::objDualWieldPlayer, x, 150);
        SetVar(player, VariableId::style, style);
        return player;
    }
    // Fires the key event straight at the object without marking the key as held. The roll test
    // uses KeyDown where the real input path and a held key matter.
    static void PressSpace(gml::GMLInstance* player) { Fire(player, gml::kEventKeyPress, gml::script::kVkSpace); }
};

// Each row puts a fresh character and reads the style its create gave it, so the room and the
// style screen have to be in place before Put.
TEST_F(DualWieldPlayer, TheStyleComesFromTheChoiceExceptInTheFourRoomsAndUnderTheStyleScreen)
{
    struct Case {
        const char* what;
        int32_t room;
        bool styleScreen;
        double style;
    } cases[] = {{"a level", kPlainRoom, false, 1}, {"room 170", 170, false, 0},
                 {"room 56", 56, false, 0},         {"room 211", 211, false, 0},
                 {"room 212", 212, false, 0},       {"the style screen", kPlainRoom, true, 0}};
    // The choice is 1 for all rows, so a style of 0 can come only from the room or the style
    // screen and not from a choice that was left at 0.
    Set(GlobalSlot::chosen_style, 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayIn(c.room);
        // The style screen stands far from the character at (500, 300): its existence decides, not
        // a touch.
        if (c.styleScreen) Put(ObjectId::objStyleSelect, 500, 300);
        gml::GMLInstance* player = Put(ObjectId::objDualWieldPlayer, 100, 100);
        EXPECT_EQ(Var(player, VariableId::style), c.style);
        EXPECT_EQ(Var(player, VariableId::roll_cooldown), 0);
        DestroyAll(ObjectId::objStyleSelect);
    }
}

// Both animations are started by setting the sprite, with control taken away as in a scene. Each
// has to end in the unarmed sprite 2358, and the first also changes the style.
TEST_F(DualWieldPlayer, TheSceneAnimationsEndUnarmedTheFirstInStyle3)
{
    gml::GMLInstance* player = Styled(0);
    SetVar(player, VariableId::has_control, 0);
    SetSprite(player, 2739);
    // Nine frames at 0.2 a step take 45 advances, and the 46th step makes the change of sprite.
    EXPECT_EQ(StepUntil([&] { return Sprite(player) == 2358; }), 46) << "frames 0 to 9 at 0.2";
    EXPECT_EQ(Var(player, VariableId::style), 3);
    // The global is written as well as the instance, so a character created later in a plain level
    // would start in style 3 too.
    EXPECT_EQ(Get(GlobalSlot::chosen_style), 3);

    gml::GMLInstance* seat = Put(ObjectId::objClickableSceneObject, 400, 300);
    // With its own animation stopped at frame 0, the seat can reach frame 1 only if the
    // character's step moves it.
    gml::script::set(seat, Builtin::image_speed, 0);
    gml::script::set(seat, Builtin::image_index, 0);
    SetSprite(player, 3215);
    StepUntil([&] { return Index(player) > 7; });
    EXPECT_EQ(Index(seat), 1) << "the seat's frame moves past frame 7";
    StepUntil([&] { return Sprite(player) == 2358; });
    EXPECT_EQ(Index(player), 0);
}

// The sweep marks its spared kinds passive over the whole room: the one at (500, 300) is far out
// of reach and is marked just like the one 5 pixels away. The third enemy, also 5 pixels away, is
// not spared and dies.
TEST_F(DualWieldPlayer, SweepASparesItsKindsWhereverTheyStand)
{
    gml::GMLInstance* player = Styled(0);
    SetSprite(player, kDualAttackPose);
    SetVar(player, VariableId::has_control, 0);
    gml::GMLInstance* far = Put(ObjectId::objEnemySweepExemptA, 500, 300);
    gml::GMLInstance* near = Put(ObjectId::objEnemySweepExemptB, 205, 150);
    gml::GMLInstance* fought = Put(ObjectId::objEnemyVariantSweepExempt, 195, 150);
    // Only the character's step runs here, not a whole frame, so the enemies do not act between
    // setup and check. The destroy queue then has to be flushed by hand.
    Fire(player, gml::kEventStep, gml::kStepNormal);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_EQ(Var(far, VariableId::passive), 1);
    EXPECT_TRUE(Alive(near));
    EXPECT_EQ(Var(near, VariableId::passive), 1);
    EXPECT_FALSE(Alive(fought));
}

// Both directions are rounded to the nearest 45 degrees before they are compared. Facing 10
// becomes 0 and direction 200 becomes 180, which are opposite, so that row counts as head-on; an
// enemy at 90 to a facing of 0 does not.
TEST_F(DualWieldPlayer, InStyle1AHeadOnEnemyOfTheCommonKindIsFinishedWithTheCharacter)
{
    struct Case {
        const char* what;
        double facing, enemyDirection;
        bool finished;
    } cases[] = {
        {"head-on", 0, 180, true},
        {"head-on to the nearest 45", 10, 200, true},
        {"from the side", 0, 90, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* player = Styled(1);
        SetSprite(player, kDualAttackPose);
        SetVar(player, VariableId::has_control, 0);
        SetVar(player, VariableId::face_direction, c.facing);
        gml::GMLInstance* enemy = Put(ObjectId::objEnemyCommonKind, 205, 150);
        gml::script::set(enemy, Builtin::direction, c.enemyDirection);
        // A speed of 0 keeps the enemy at x 205 while its direction stays set, so victim_x can be
        // compared exactly.
        gml::script::set(enemy, Builtin::speed, 0);
        // An unusual count, so that finding 7 on the finisher shows it was carried over from the
        // enemy.
        SetVar(enemy, VariableId::ammo, 7);
        Frame();
        const std::vector<gml::GMLInstance*> finishers = Instances(ObjectId::objFacingFinisher);
        EXPECT_EQ(finishers.size(), c.finished ? 1u : 0u);
        // The finisher takes the place of both: the character and the enemy are gone when it
        // appears, and the character stays when it does not.
        EXPECT_EQ(Alive(player), !c.finished);
        if (c.finished) {
            EXPECT_EQ(Sprite(finishers[0]), 2943);
            EXPECT_EQ(Var(finishers[0], VariableId::body_sprite), 1769);
            EXPECT_EQ(Var(finishers[0], VariableId::ammo), 7);
            EXPECT_EQ(Var(finishers[0], VariableId::victim_x), 205);
            EXPECT_FALSE(Alive(enemy));
        }
        // The next row counts its finishers exactly and expects one character, so whatever this
        // row left has to be gone first. In the row that is not finished, the character itself is
        // still there.
        DestroyAll(ObjectId::objPlayerParent);
        DestroyAll(ObjectId::objEnemyParent);
        Frame();
    }
    gml::GMLInstance* player = Styled(1);
    SetSprite(player, kDualAttackPose);
    SetVar(player, VariableId::has_control, 0);
    // In the same style, pose and place, a special kind gets the ordinary blow: it leaves a downed
    // body and two sounds.
    gml::GMLInstance* special = Put(ObjectId::objEnemySweepExemptA, 205, 150);
    heard_.clear();
    Fire(player, gml::kEventStep, gml::kStepNormal);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    // No frame runs here to collect the sounds, so they are moved by hand from sounds_ to heard_,
    // where HeardCount looks for them.
    for (int32_t sound : sounds_.TakeHeard()) heard_.push_back(sound);
    EXPECT_FALSE(Alive(special)) << "the special kinds are knocked down";
    EXPECT_EQ(Instances(ObjectId::objEnemyDowned).size(), 1u);
    EXPECT_EQ(HeardCount(17), 1);
    EXPECT_EQ(HeardCount(103), 1);
}

// The roll is followed from the key press to its end and into the cooldown after it, with the key
// held down until the last line.
TEST_F(DualWieldPlayer, SpaceRollsOnlyInStyle0AndTheRollIsProofAgainstBullets)
{
    for (double style : {1.0, 3.0, 4.0, 5.0}) {
        gml::GMLInstance* player = Styled(style);
        PressSpace(player);
        EXPECT_NE(Sprite(player), 2346) << style;
        gml::instance_destroy(player);
    }
    gml::GMLInstance* player = Styled(0);
    // The key stays down from here on, which gives the roll its full length.
    KeyDown(SDL_SCANCODE_SPACE);
    Frame();
    EXPECT_EQ(Sprite(player), 2346) << "the key's press through the input path starts it, the step moves it";
    EXPECT_EQ(Var(player, VariableId::roll_cooldown), 30);
    EXPECT_EQ(Var(player, VariableId::has_control), 0);
    gml::GMLInstance* bullet = Put(ObjectId::objEnemyBullet, 200, 150);
    // The collision event is fired directly with the bullet as the other instance, so the check
    // does not depend on the two masks touching in some frame.
    Fire(player, gml::kEventCollision, ToIndex(ObjectId::objEnemyBullet), bullet);
    EXPECT_TRUE(Alive(player));
    EXPECT_TRUE(Alive(bullet)) << "it flies on";
    PressSpace(player);
    // The one step so far advanced the frame by 0.25; a restart would have put it back to 0.
    EXPECT_EQ(Index(player), 0.25) << "a press during the roll does not restart it";
    // The added 1 is the Frame that started the roll above. At 0.25 a step, 64 advances cover 16
    // frames, and step 65 ends it.
    const int steps = 1 + StepUntil([&] { return Sprite(player) != 2346; });
    EXPECT_EQ(steps, 65) << "held throughout: 64 steps that advance, then the end";
    EXPECT_EQ(Var(player, VariableId::has_control), 1);
    EXPECT_EQ(Var(player, VariableId::roll_cooldown), 30) << "counted only outside the roll";
    Frame();
    // The first step outside the roll takes the cooldown from 30 to 29, so the next press still
    // comes too early.
    EXPECT_EQ(Var(player, VariableId::roll_cooldown), 29);
    PressSpace(player);
    EXPECT_NE(Sprite(player), 2346) << "cooling down";
    EXPECT_EQ(Var(player, VariableId::passive), 1) << "the press only marks it";
    KeyUp(SDL_SCANCODE_SPACE);
}

// The weapon lies exactly on the character and the cooldown is 0, so only the style and the pose
// can keep the right button from picking it up.
TEST_F(DualWieldPlayer, TheButtonsFollowTheStyleAndThePose)
{
    struct Case {
        const char* what;
        double style, sprite;
        bool attacks, picksUp;
    } cases[] = {
        {"plain, unarmed", 0, 2358, true, true}, {"style 4", 4, 2358, false, false},
        {"style 1", 1, 2358, true, false},       {"armed", 0, 2433, true, false},
        {"reloading", 0, 2435, true, false},     {"guns spread", 0, 2436, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* player = Styled(c.style);
        SetSprite(player, c.sprite);
        SetVar(player, VariableId::attack_cooldown, 0);
        gml::GMLInstance* weapon = Put(ObjectId::objWeaponBat, 200, 150);
        Fire(player, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbRight);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        // A picked-up weapon is destroyed, so its absence is the sign of a pick-up.
        EXPECT_EQ(!Alive(weapon), c.picksUp);
        // Rows that refuse the weapon leave it lying there, where the next character would find
        // it.
        DestroyAll(ObjectId::objWeaponBat);
        gml::instance_destroy(player);
        Frame();
    }
}

}  // namespace
}  // namespace playerobjectstest
