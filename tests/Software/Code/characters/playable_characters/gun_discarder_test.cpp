// Object 1048 and discard_pieces_step through the update phases: every row
// of the discard table (the guns, their frames and sides, the casings and
// the sounds), the held shots of sprite 2032 fired one per pass, frames
// skipped in one step, a stopped animation, the mirrored sides, and the
// buttons locked while a discard animation shows, the walk out at the exit
// trigger, and the 1000 points the
// second-side gun scores while enemies remain.
#include <gtest/gtest.h>

#include "tests/support/worlds/CharacterWorld.h"
#include "Software/Code/characters/player_behaviour/DiscardPieces.h"
#include "Software/Code/characters/playable_characters/PlayerGunDiscarder.h"

namespace qwv2 {
// These three are declared by hand for their addresses, which the array below collects for the
// world.
SubsystemTables emitters_registrations();
SubsystemTables executions_registrations();
SubsystemTables level_props_pieces_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kGunDiscarderHomes[] = {
    &qwv2::emitters_registrations, &qwv2::executions_registrations, &qwv2::level_props_pieces_registrations};

// The fixture keeps one character for the whole test, so rows have to clear the pieces and sounds
// of the row before them.
class GunDiscarder : public CharacterWorld {
protected:
    GunDiscarder() : CharacterWorld(kGunDiscarderHomes) {}
    void SetUp() override
    {
        CharacterWorld::SetUp();
        if (HasFatalFailure()) return;
        discarder_ = Put(ObjectId::objPlayerGunDiscarder, 200, 100);
        SetVar(discarder_, VariableId::has_control, 0);
    }
    // Removes the tossed pieces and reloads the two sounds, so that the counts, Playing and the
    // heard list speak for the next row alone.
    void Clear()
    {
        DestroyAll(ObjectId::objDiscardedGun);
        DestroyAll(ObjectId::objDiscardedGunPaired);
        DestroyAll(ObjectId::objShellCasing);
        sounds_.Unload();
        sounds_.Load({ToIndex(SoundId::sound_67), ToIndex(SoundId::sound_68)});
    }
    // Plays the animation from just before the frame into the step that passes it.
    void PassFrame(double sprite, double frame, double speed = 0.2)
    {
        // Starts half a step before the frame, so that one step surely crosses it in spite of
        // rounding: for frame 6 at 0.2 it goes from 5.9 to 6.1. The speed is set to 0 afterwards,
        // so the animation stands still until the next call.
        SetSprite(discarder_, sprite, frame - speed / 2);
        gml::script::set(discarder_, Builtin::image_speed, speed);
        Frame();
        gml::script::set(discarder_, Builtin::image_speed, 0);
    }
    // Gives -1 when there is no such gun, the value the table uses for none made, so one
    // comparison checks both existence and frame.
    static double GunFrame(ObjectId gun)
    {
        std::vector<gml::GMLInstance*> guns = Instances(gun);
        return guns.empty() ? -1 : gml::script::get(guns[0], Builtin::image_index);
    }
    gml::GMLInstance* discarder_ = nullptr;
};

// A row of the discard table is chosen by sprite and frame together. Sprite 2029 has two, casings
// at frame 2 and one gun at frame 6, while 2031 at frame 5 and 2327 at frame 6 match nothing and
// have to leave no piece and no sound.
TEST_F(GunDiscarder, EachRowTossesItsGunsCasingsAndSounds)
{
    struct Case {
        const char* what;
        double sprite, frame;
        double pairedFrame, singleFrame;  // -1: none made
        size_t casings;
        double clatter;
    } cases[] = {
        {"2031 at 6", 2031, 6, 2, 2, 0, 1},
        {"2028 at 6", 2028, 6, 3, 3, 0, 1},
        {"2326 at 6", 2326, 6, 3, 6, 0, 1},
        {"2033 at 6, no sound", 2033, 6, 1, 1, 0, 0},
        {"2029 at 2: two casings", 2029, 2, -1, -1, 2, 1},
        {"2029 at 6: one gun, no sound", 2029, 6, -1, 5, 0, 0},
        {"2030 at 6", 2030, 6, 0, 0, 0, 1},
        {"2031 at 5: no row", 2031, 5, -1, -1, 0, 0},
        {"2327 at 6: no row", 2327, 6, -1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // The step goes through frame 6 or whichever frame the row names, and no other whole
        // frame.
        PassFrame(c.sprite, c.frame);
        EXPECT_EQ(GunFrame(ObjectId::objDiscardedGunPaired), c.pairedFrame);
        EXPECT_EQ(GunFrame(ObjectId::objDiscardedGun), c.singleFrame);
        EXPECT_EQ(Instances(ObjectId::objShellCasing).size(), c.casings);
        EXPECT_EQ(Playing(SoundId::sound_68), c.clatter);
        for (gml::GMLInstance* gun : Instances(ObjectId::objDiscardedGun))
            EXPECT_EQ(gml::script::get(gun, Builtin::speed), 3.5);
    }
}

// With 3 shots held, the first three passes of frame 6 each fire one and start the animation over.
// The fourth pass finds ammo 0 and drops the gun instead.
TEST_F(GunDiscarder, HeldShotsFireOnePerPassThenTheGunDrops)
{
    Clear();
    SetVar(discarder_, VariableId::ammo, 3);
    for (int shot = 1; shot <= 3; ++shot) {
        PassFrame(2032, 6);
        EXPECT_EQ(Var(discarder_, VariableId::ammo), 3 - shot);
        EXPECT_EQ(Index(discarder_), 0) << "the animation starts again";
        // There is no Clear between the passes, so the casings add up to the number of shots so
        // far.
        EXPECT_EQ(Instances(ObjectId::objShellCasing).size(), static_cast<size_t>(shot));
        // Taking the sounds empties the list, so each pass is compared with its own sound alone.
        EXPECT_EQ(sounds_.TakeHeard(), std::vector<int32_t>{ToIndex(SoundId::sound_67)});
        EXPECT_TRUE(Instances(ObjectId::objDiscardedGun).empty());
    }
    PassFrame(2032, 6);
    EXPECT_EQ(GunFrame(ObjectId::objDiscardedGun), 4);
    EXPECT_TRUE(sounds_.TakeHeard().empty()) << "the drop makes no sound";
}

TEST_F(GunDiscarder, AFrameIsPassedOnceAndNeverByAStoppedAnimation)
{
    Clear();
    SetSprite(discarder_, 2031, 5);
    Frame(3);
    EXPECT_TRUE(Instances(ObjectId::objDiscardedGunPaired).empty()) << "image_speed 0 reaches no frame";
    // A step of 1.5 goes over both 6 and 7, so the row at 6 has to be found by the range passed
    // and not by the frame the step ends on.
    PassFrame(2031, 6.5, 1.5);  // 5.75 to 7.25 in one step
    EXPECT_EQ(Instances(ObjectId::objDiscardedGunPaired).size(), 1u);
    EXPECT_EQ(Instances(ObjectId::objDiscardedGun).size(), 1u);
}

// Facing 0, the first gun leaves at y 92 and the second at y 108 with flip 1, and the two change
// places with flip -1. The tolerance of 3.5 is one step of a gun's speed, and is smaller than the
// 8 pixels to the side.
TEST_F(GunDiscarder, TheSidesFollowTheBodyFlip)
{
    for (double flip : {1.0, -1.0}) {
        SCOPED_TRACE(flip);
        Clear();
        SetVar(discarder_, VariableId::face_direction, 0);
        SetVar(discarder_, VariableId::body_flip, flip);
        // Put back before each pass, because the expected positions are counted from (200, 100).
        gml::script::set(discarder_, Builtin::x, 200);
        gml::script::set(discarder_, Builtin::y, 100);
        PassFrame(2030, 6);
        // at() throws if no gun was made, so a missing gun fails the test instead of reading past
        // the end of the vector.
        gml::GMLInstance* first = Instances(ObjectId::objDiscardedGunPaired).at(0);
        gml::GMLInstance* second = Instances(ObjectId::objDiscardedGun).at(0);
        // 8 out to the side and 5 forward, and at most one step of 3.5 on.
        EXPECT_NEAR(X(first), 205, 3.5);
        EXPECT_NEAR(Y(first), 100 - 8 * flip, 3.5);
        EXPECT_NEAR(Y(second), 100 + 8 * flip, 3.5);
        EXPECT_LT((Y(first) - 100) * flip, 0) << "the first side is up the screen when not flipped";
        EXPECT_GT((Y(second) - 100) * flip, 0);
    }
}

// Both conditions are needed: the trigger under the character and a running fade. Then the step
// adds step_dx, 200 + 3 = 203.
TEST_F(GunDiscarder, ItWalksOutOnTheExitTriggerWhileTheControllerFades)
{
    struct Case {
        const char* what;
        double fade;
        bool trigger;
        double x;
    } cases[] = {
        {"fading on the trigger", 0.5, true, 203},
        {"on the trigger, no fade", 0, true, 200},
        {"fading off the trigger", 0.5, false, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DestroyAll(ObjectId::objLevelExitTrigger);
        if (c.trigger) Put(ObjectId::objLevelExitTrigger, 200, 100);
        Set(VariableId::transition_timer, c.fade);
        gml::script::set(discarder_, Builtin::x, 200);
        SetVar(discarder_, VariableId::step_dx, 3);
        SetVar(discarder_, VariableId::step_dy, 0);
        SetSprite(discarder_, 2031, 5.9);
        // With the animation stopped, a change of frame can come only from the walk itself, which
        // adds 0.15: 5.9 becomes 6.05.
        gml::script::set(discarder_, Builtin::image_speed, 0);
        // The step is called directly, so no movement or animation from the rest of a frame is
        // mixed into the numbers.
        objPlayerGunDiscarder_Step(discarder_, discarder_);
        EXPECT_EQ(X(discarder_), c.x);
        EXPECT_DOUBLE_EQ(Index(discarder_), c.x == 203 ? 6.05 : 5.9) << "the walk steps the frame by hand";
    }
    // The last row leaves a fade of 0.5 running, so it is switched off again.
    Set(VariableId::transition_timer, 0.0);
}

// The enemy stands far away at (500, 300): that one exists is enough for the points.
TEST_F(GunDiscarder, TheSecondSideGunScoresWhileEnemiesRemain)
{
    for (bool enemy : {false, true}) {
        SCOPED_TRACE(enemy);
        Clear();
        DestroyAll(ObjectId::objEnemyParent);
        // Popups are cleared here because Clear leaves them, and the count below is for one pass.
        DestroyAll(ObjectId::objComboScorePopup);
        if (enemy) Put(ObjectId::objEnemyCommonKind, 500, 300);
        Set(GlobalSlot::score, 0.0);
        PassFrame(2033, 6);
        EXPECT_EQ(Get(GlobalSlot::score), enemy ? 1000 : 0);
        EXPECT_EQ(Instances(ObjectId::objComboScorePopup).size(), enemy ? 1u : 0u);
        // The gun is tossed with or without an enemy; only the score and its popup depend on one.
        gml::GMLInstance* gun = Instances(ObjectId::objDiscardedGun).at(0);
        EXPECT_EQ(gml::script::get(gun, Builtin::image_speed), 0);
        EXPECT_EQ(Var(gun, VariableId::ammo), 0);
    }
}

// Control is given and the cooldown is 0, so only the sprite can hold back the attack and the
// space key. An unchanged sprite shows that neither button started anything.
TEST_F(GunDiscarder, TheButtonsDoNothingDuringADiscard)
{
    const int32_t kLeftHeld = gml::kMouseHeldAnywhere + gml::script::kMbLeft;
    for (double sprite : {2028.0, 2033.0, 2326.0, 2567.0}) {
        SCOPED_TRACE(sprite);
        SetSprite(discarder_, sprite, 1);
        SetVar(discarder_, VariableId::has_control, 1);
        SetVar(discarder_, VariableId::attack_cooldown, 0);
        Fire(discarder_, gml::kEventMouse, kLeftHeld);
        Fire(discarder_, gml::kEventKeyPress, gml::script::kVkSpace);
        EXPECT_EQ(Sprite(discarder_), sprite);
    }
    // The same question asked of the function itself: the empty-handed pose is free, a discard
    // animation is locked.
    SetSprite(discarder_, 2022);
    EXPECT_FALSE(qwv2::player::sprite_locks_actions(discarder_));
    SetSprite(discarder_, 2030);
    EXPECT_TRUE(qwv2::player::sprite_locks_actions(discarder_));
}

}  // namespace
}  // namespace playerobjectstest
