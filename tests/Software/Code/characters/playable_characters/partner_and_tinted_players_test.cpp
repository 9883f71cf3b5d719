// Objects 1051 (with a partner) and 1199 (tinted) through the game's update
// phases: the partner made anew at every room start (nothing while paused),
// the entry pose up to both characters' control, the wake-up up to the
// controller's room change to room 16 with its track, the sweep that hands
// the special kinds to the special finisher, the aim from the partner with
// the stick; the tinted character's phase, room 215 lit once, and its death
// on the set piece's touch target.
#include <gtest/gtest.h>

#include "tests/support/worlds/CharacterWorld.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "runekiln/lib/instance/InstanceAlarms.h"

namespace qwv2 {
SubsystemTables cutscenes_registrations();
SubsystemTables emitters_registrations();
SubsystemTables executions_registrations();
SubsystemTables story_actors_registrations();
}  // namespace qwv2

namespace playerobjectstest {
namespace {

using gml::script::exists;

// The sweep test puts this sprite on the character by hand, so the next step finds it in
// mid-attack without any input being played.
constexpr double kPartnerAttackPose = 126;

// The other homes whose objects these tests play.
constexpr qwv2::SubsystemTablesFunction kPartnerPlayerHomes[] = {
    &qwv2::cutscenes_registrations, &qwv2::emitters_registrations, &qwv2::executions_registrations,
    &qwv2::story_actors_registrations};

// Gives each test a fresh character at (200, 150), and the expected places and angles below are
// worked out from that point. It also counts sounds, for the tests that check how often one was
// heard.
class PartnerPlayer : public CharacterWorld {
protected:
    PartnerPlayer() : CharacterWorld(kPartnerPlayerHomes) {}
    void SetUp() override
    {
        CharacterWorld::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the code below would go on in a half-built world.
        if (HasFatalFailure()) return;
        CountSounds();
        player_ = Put(ObjectId::objPlayerWithPartner, 200, 150);
    }
    static double Number(const gml::GMLValue* value) { return gml::value_number(value); }
    gml::GMLInstance* player_ = nullptr;
};

// The two old partners differ in place, sprite and ammo, so the checks can tell whose values the
// new one took: sprite 5 and ammo 3 come from the first, but the place (200, 150) is the
// character's own.
TEST_F(PartnerPlayer, EveryRoomStartMakesOnePartnerAnewWithTheFirstOnesSpriteAndAmmo)
{
    gml::GMLInstance* first = Put(ObjectId::objPlayerPartner, 40, 40);
    gml::GMLInstance* second = Put(ObjectId::objPlayerPartner, 60, 40);
    SetSprite(first, 5);
    SetVar(first, VariableId::ammo, 3);
    SetSprite(second, 6);
    Fire(player_, gml::kEventOther, gml::kOtherRoomStart);
    // Fire runs a single event rather than a whole step, so the destroy queue has to be emptied by
    // hand before Alive can be asked about the old partners.
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_FALSE(Alive(first));
    EXPECT_FALSE(Alive(second));
    const std::vector<gml::GMLInstance*> partners = Instances(ObjectId::objPlayerPartner);
    ASSERT_EQ(partners.size(), 1u);
    EXPECT_EQ(X(partners[0]), 200);
    EXPECT_EQ(Y(partners[0]), 150);
    EXPECT_EQ(Sprite(partners[0]), 5);
    EXPECT_EQ(Var(partners[0], VariableId::ammo), 3);
    // The character keeps the id of the partner it made, which ties the variable to the one
    // instance left in the room.
    EXPECT_EQ(Var(player_, VariableId::new_instance), partners[0]->id);
    EXPECT_EQ(Alarm0(player_), 60);

    // Paused: neither the alarm nor the partner.
    gml::instance_alarm_set_steps(player_->alarms, 0, -1);
    // Alarm 0 was switched off just before with -1. If the paused room start armed it again, it
    // would read 60 and fail the check for zero or less.
    Set(GlobalSlot::pause_screen_open, 1.0);
    Fire(player_, gml::kEventOther, gml::kOtherRoomStart);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    EXPECT_TRUE(Alive(partners[0]));
    // The pause does not skip the whole event: the character is still made passive, while the
    // alarm and the partner are left alone.
    EXPECT_EQ(Var(player_, VariableId::passive), 1);
    EXPECT_LE(Alarm0(player_), 0);
    Set(GlobalSlot::pause_screen_open, 0.0);

    // Without a partner none is made.
    DestroyAll(ObjectId::objPlayerPartner);
    Fire(player_, gml::kEventOther, gml::kOtherRoomStart);
    EXPECT_TRUE(Instances(ObjectId::objPlayerPartner).empty());
}

// The pose needs two things at once: entry_pose_done at 0 and the character in control. It then
// takes control away for its length and gives it to both characters at the end, which is why the
// partner starts with none.
TEST_F(PartnerPlayer, TheEntryPoseRunsToTheControlOfBoth)
{
    gml::GMLInstance* partner = Put(ObjectId::objPlayerPartner, 240, 150);
    SetVar(partner, VariableId::has_control, 0);
    SetVar(player_, VariableId::entry_pose_done, 0);
    SetVar(player_, VariableId::has_control, 0);
    Frame(3);
    EXPECT_EQ(Var(player_, VariableId::entry_pose_done), 0) << "it waits for control";
    SetVar(player_, VariableId::has_control, 1);
    Frame();
    EXPECT_EQ(Sprite(player_), 1755);
    EXPECT_EQ(Var(player_, VariableId::has_control), 0);
    // The mark is set as the pose begins, not as it ends, so the control handed back later does
    // not start the pose a second time.
    EXPECT_EQ(Var(player_, VariableId::entry_pose_done), 1);
    EXPECT_EQ(HeardCount(86), 1);
    const int steps = StepUntil([&] { return Var(player_, VariableId::has_control) == 1; });
    // Going from frame 2 to 6 takes 4 / 0.15 = 26.7 steps: after 26 steps the frame is 5.9, after
    // 27 it is 6.05 and the pose is over.
    EXPECT_EQ(steps, 27) << "frames 2 to 6 at 0.15 a step";
    EXPECT_EQ(Sprite(player_), 1735);
    EXPECT_EQ(Var(partner, VariableId::has_control), 1);
}

TEST_F(PartnerPlayer, TheWakeUpPlaysOneDialogueAndAsksForRoom16WithItsTrack)
{
    DismissDialogues();
    // The track's path is built from the working directory, so a known one is set here for the
    // full path to be compared below.
    gml::value_set_string(&gml::working_directory_global(), TxString("C:\\game"));
    // Starts at 3 rather than 0, so that the 0 expected after the alarm shows a real reset. The
    // later value of 1 then counts the dialogues played since.
    Set(VariableId::scene_dialogue_index, 3);
    Set(VariableId::transition_timer, 15);
    Fire(player_, gml::kEventAlarm, 1);
    EXPECT_EQ(Sprite(player_), 2887);
    EXPECT_EQ(Var(player_, VariableId::can_aim), 0);
    EXPECT_EQ(Get(VariableId::scene_dialogue_index), 0);
    EXPECT_EQ(StepUntil([] { return exists(ObjectId::objDialogueController); }), 29);
    StepUntil([] { return !exists(ObjectId::objDialogueController); });
    // The wait before this one ended on the step that saw the dialogue gone. The added 1 counts
    // that step too, so 20 more steps make up the 21.
    EXPECT_EQ(1 + StepUntil([&] { return Get(VariableId::room_change_pending) == 1; }), 21);
    EXPECT_EQ(Get(VariableId::scene_dialogue_index), 1) << "exactly one dialogue";
    EXPECT_EQ(Get(VariableId::target_room), 16);
    EXPECT_EQ(Get(VariableId::change_music_on_exit), 1);
    EXPECT_EQ(Text(gml::script::slot(controller_, VariableId::exit_track)), "C:\\game\\Ashfall.mp3");
    // Up to here the change is only a request held in variables. One more step carries it out, and
    // both the room and the music track switch in it.
    Frame();
    EXPECT_EQ(gml::room_global(), 16) << "the controller's end step goes there";
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "C:\\game\\Ashfall.mp3");
}

TEST_F(PartnerPlayer, TheSweepHandsASpecialKindAndTheCharacterToTheSpecialFinisher)
{
    // The finisher takes its place and flip from the first player-side
    // instance: the sweeping character alone here.
    gml::instance_destroy(player_);
    Frame();
    for (ObjectId kind : {ObjectId::objEnemySweepExemptA, ObjectId::objEnemySweepExemptB}) {
        SCOPED_TRACE(static_cast<int>(kind));
        gml::GMLInstance* player = Put(ObjectId::objPlayerWithPartner, 200, 150);
        SetSprite(player, kPartnerAttackPose);
        // A flip of -1 differs from the usual upright 1, so finding it on the finisher shows that
        // it was copied from the character.
        SetVar(player, VariableId::body_flip, -1);
        SetVar(player, VariableId::has_control, 0);
        gml::GMLInstance* special = Put(kind, 210, 150);
        SetVar(special, VariableId::ammo, 4);
        Frame();
        EXPECT_FALSE(Alive(player));
        EXPECT_FALSE(Alive(special));
        const std::vector<gml::GMLInstance*> finishers = Instances(ObjectId::objSpecialEnemyFinisher);
        ASSERT_EQ(finishers.size(), 1u);
        gml::GMLInstance* finisher = finishers[0];
        // The character stands at 200 and the special kind at 210, so the midpoint is (200 + 210)
        // / 2 = 205. The victim's own x of 210 is kept apart in victim_x.
        EXPECT_EQ(X(finisher), 205) << "halfway";
        EXPECT_EQ(Var(finisher, VariableId::body_flip), -1);
        EXPECT_EQ(Var(finisher, VariableId::ammo), 4);
        EXPECT_EQ(Var(finisher, VariableId::victim_x), 210);
        EXPECT_EQ(gml::script::get(finisher, Builtin::image_angle), 0);
        // The sprite is checked for the first kind only; the other checks hold for both.
        if (kind == ObjectId::objEnemySweepExemptA) {
            EXPECT_EQ(Sprite(finisher), 2895);
        }
        DestroyAll(ObjectId::objSpecialEnemyFinisher);
        // Both the finisher and what is left on the player side must go before the next kind, or
        // the count of one finisher and the choice of the first player-side instance would mix two
        // rounds. The step after it lets the removal take effect.
        DestroyAll(ObjectId::objPlayerParent);
        Frame();
    }
}

TEST_F(PartnerPlayer, WithTheStickAimingTheBodyFacesFromThePartner)
{
    // The partner stands 100 below the character, level with the mouse. From the character the
    // mouse is 100 right and 100 down, which is 315 degrees with y pointing down; from the partner
    // it is straight to the right, so 0.
    Put(ObjectId::objPlayerPartner, 200, 250);
    Set(GlobalSlot::mouse_x_room, 300.0);
    Set(GlobalSlot::mouse_y_room, 250.0);
    Fire(player_, gml::kEventDraw, 0);
    EXPECT_NEAR(Var(player_, VariableId::face_direction), 315, 1e-9) << "with a mouse: from itself";
    Set(GlobalSlot::stick_aiming, 1.0);
    Fire(player_, gml::kEventDraw, 0);
    EXPECT_NEAR(Var(player_, VariableId::face_direction), 0, 1e-9) << "from the partner";
    EXPECT_EQ(Var(player_, VariableId::legs_sprite), 424);
    Set(GlobalSlot::stick_aiming, 0.0);
}

// Puts no character in the room itself: each test makes its own, in the first one only after the
// room has been chosen.
class TintedPlayer : public CharacterWorld {
protected:
    TintedPlayer() : CharacterWorld(kPartnerPlayerHomes) {}
    void SetUp() override
    {
        CharacterWorld::SetUp();
        CountSounds();
    }
};

TEST_F(TintedPlayer, InRoom215TheClearedRoomLightsTheOverlayOnce)
{
    PlayIn(215);
    gml::GMLInstance* player = Put(ObjectId::objPlayerTinted, 200, 150);
    EXPECT_EQ(Var(player, VariableId::tint_hue_b), 128);
    gml::GMLInstance* enemy = Put(ObjectId::objEnemyChaserA, 500, 300);
    Set(VariableId::screen_flash, 0.0);
    Frame();
    EXPECT_NE(Sprite(player), 2059) << "an enemy is left";
    EXPECT_EQ(Var(player, VariableId::tint_phase), 2);
    // With the only enemy gone the room counts as cleared, and the next step changes the sprite,
    // stops its animation and lights the overlay.
    gml::instance_destroy(enemy);
    Frame();
    EXPECT_EQ(Sprite(player), 2059);
    EXPECT_EQ(Get(VariableId::screen_flash), 1);
    EXPECT_EQ(gml::script::get(player, Builtin::image_speed), 0);
    // The flash is put out by hand, so that a second lighting would show as 1 after the next step.
    Set(VariableId::screen_flash, 0.0);
    Frame();
    EXPECT_EQ(Get(VariableId::screen_flash), 0) << "once";
    EXPECT_EQ(Var(player, VariableId::passive), 1);
    // Three steps have run since the character was made, at 2 each: 2 after the first, 6 now.
    EXPECT_EQ(Var(player, VariableId::tint_phase), 6) << "2 a step, never wrapped";

    // Not during the exit walk, nor in another room.
    gml::GMLInstance* walking = Put(ObjectId::objPlayerTinted, 100, 150);
    // This one is marked as carried over while a room change is pending, in the same cleared room
    // 215, so only the exit walk can hold the sprite back.
    qwv2::player::set_persistent(walking, 1.0);
    Set(VariableId::room_change_pending, 1.0);
    Frame();
    EXPECT_NE(Sprite(walking), 2059);
    // Clears the pending change first, so that for the last character the room alone makes the
    // difference.
    Set(VariableId::room_change_pending, 0.0);
    PlayIn(kPlainRoom);
    gml::GMLInstance* elsewhere = Put(ObjectId::objPlayerTinted, 300, 150);
    Frame();
    EXPECT_NE(Sprite(elsewhere), 2059);
}

TEST_F(TintedPlayer, TheSetPiecesTouchTargetKillsItInABurstOfGore)
{
    gml::GMLInstance* player = Put(ObjectId::objPlayerTinted, 200, 150);
    gml::GMLInstance* target = Put(ObjectId::objSetPieceTouchTarget, 205, 150);
    // The collision is fired directly, with the other object's index as the event number and the
    // target as the other instance, so the test does not depend on the two masks touching.
    Fire(player, gml::kEventCollision, ToIndex(ObjectId::objSetPieceTouchTarget), target);
    Frame();
    // By object: the records of the two may already serve the body's pool.
    EXPECT_TRUE(Instances(ObjectId::objPlayerTinted).empty());
    EXPECT_TRUE(Instances(ObjectId::objSetPieceTouchTarget).empty());
    EXPECT_EQ(Instances(ObjectId::objGorePieceSmall).size(), 24u);
    EXPECT_EQ(Instances(ObjectId::objGorePiece).size(), 16u);
    const std::vector<gml::GMLInstance*> bodies = Instances(ObjectId::objDeadBody);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(Sprite(bodies[0]), 3175);
    EXPECT_EQ(Var(bodies[0], VariableId::knocked_out), 1);
    EXPECT_DOUBLE_EQ(Get(GlobalSlot::screen_shake), 12 - 0.2) << "12, less the controller's 0.2 of that step";
    for (int32_t sound : {17, 13, 28}) EXPECT_EQ(HeardCount(sound), 1) << sound;
}

}  // namespace
}  // namespace playerobjectstest
