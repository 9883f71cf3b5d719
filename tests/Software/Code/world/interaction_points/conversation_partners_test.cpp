// The conversation partners through the real update phases: each part
// started only once the one before it has been closed, the end recorded on
// the partner in its own rooms and on the level objective elsewhere, a
// partner with no parts left finishing at once, the proximity partner's
// contact at four times its mask (from part 1 in room 252), the speaker
// animation that follows the line shown, the marker on the side the partner
// faces, the scene pickup taken at twice its mask, and a room without a
// player, where nothing is read from a missing one.
#include <gtest/gtest.h>

#include "Software/Code/base/DrawRecording.h"
#include "tests/support/worlds/SceneWorld.h"
#include "Software/Code/world/interaction_points/ConversationPartners.h"

namespace qwv2 {
SubsystemTables interaction_points_registrations();
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace conversation_partners_test {

using namespace sceneworld;

constexpr qwv2::SubsystemTablesFunction kPartnerSubsystems[] = {&qwv2::interaction_points_registrations,
                                                                &qwv2::story_scenes_registrations};
constexpr double kX = 300, kY = 150;
// The sprite index the players are put with. The pickup test expects it unchanged on a player who
// was too far away to take the pickup.
constexpr double kPlain = 12;

class ConversationPartners : public SceneWorld {
protected:
    ConversationPartners() : SceneWorld(kPartnerSubsystems) {}
    // Fires the press on one instance and gives no position, so whether the player is near enough
    // is left to that instance's own handler.
    static void Press(gml::GMLInstance* self) { Fire(self, gml::kEventMouse, gml::kMousePressedAnywhere); }
    static gml::GMLInstance* PutPartner(ObjectId object, double parts)
    {
        gml::GMLInstance* partner = Put(object, kX, kY);
        SetVar(partner, VariableId::part_count, parts);
        return partner;
    }
    // The dialogue controller is cleared too, so a line still open in one case does not hold up
    // the partner of the next. The flush completes the removals before new instances are put.
    static void ClearAll()
    {
        for (ObjectId kind : {ObjectId::objConversationPartner, ObjectId::objProximityPartner,
                              ObjectId::objPlayerParent, ObjectId::objDialogueController, ObjectId::objScenePickup2044})
            DestroyAll(kind);
        Flush();
    }
    // The partner's steps with each part closed as soon as it is shown; the
    // parts shown.
    static int TalkUntilFinished(gml::GMLInstance* partner)
    {
        int parts = 0;
        // State 2 means finished. The limit of 40 steps keeps a partner that never finishes from
        // hanging the test; the caller's check of the state then fails instead.
        for (int step = 0; step < 40 && Var(partner, VariableId::state) != 2.0; ++step) {
            // An open part is closed and flushed before the step is fired, so that step finds no
            // dialogue and may go on to the next part or to the end.
            if (Talking()) {
                EndDialogue();
                Flush();
            }
            const double before = Var(partner, VariableId::count);
            Fire(partner, gml::kEventStep, gml::kStepNormal);
            // Parts are counted by changes of `count`, not by its final value, so a partner that
            // starts at part 1 is counted correctly: in room 252 with three parts, only parts 1
            // and 2 are played and the result is 2.
            if (Var(partner, VariableId::count) != before) ++parts;
        }
        return parts;
    }
};

// The object and the room together decide where the end is recorded: the conversation partner
// keeps it on itself in room 251, the proximity partner in rooms 252 and 255, and in room 250 both
// pass it to the level objective. With one part in room 252 the start at part 1 leaves nothing to
// play, so the partner finishes with 0 shown.
TEST_F(ConversationPartners, EachPartStartsAfterThePreviousAndTheEndIsRecordedByRoom)
{
    struct Case {
        const char* what;
        ObjectId object;
        RoomId room;
        double parts;
        int shown;    // parts played
        bool ownEnd;  // the end on the partner's `done`
    } cases[] = {
        {"conversation partner, three parts", ObjectId::objConversationPartner, RoomId::room_250, 3, 3, false},
        {"conversation partner, room 251", ObjectId::objConversationPartner, RoomId::room_251, 2, 2, true},
        {"conversation partner, no parts", ObjectId::objConversationPartner, RoomId::room_250, 0, 0, false},
        {"proximity partner, two parts", ObjectId::objProximityPartner, RoomId::room_250, 2, 2, false},
        {"proximity partner, room 252 from part 1", ObjectId::objProximityPartner, RoomId::room_252, 3, 2, true},
        {"proximity partner, room 255", ObjectId::objProximityPartner, RoomId::room_255, 1, 1, true},
        {"proximity partner, room 252 with one part", ObjectId::objProximityPartner, RoomId::room_252, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The room comes first because the starting part and the place of the end both depend on
        // it.
        Enter(ToIndex(c.room));
        gml::GMLInstance* partner = PutPartner(c.object, c.parts);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kX, kY + 10, kPlain);
        // Both end flags are reset so that a 1 left by the case before cannot pass for this one's
        // result.
        Set(GlobalSlot::objective_done, 0.0);
        SetVar(partner, VariableId::done, 0.0);
        // Only the conversation partner needs a press to begin; the proximity partner meets the
        // player in its own step.
        if (c.object == ObjectId::objConversationPartner) {
            Press(partner);
            ASSERT_EQ(Var(partner, VariableId::state), 1.0);
        }
        EXPECT_EQ(TalkUntilFinished(partner), c.shown);
        EXPECT_EQ(Var(partner, VariableId::state), 2.0);
        EXPECT_EQ(Var(player, VariableId::in_control), 1.0);
        EXPECT_EQ(Var(player, VariableId::face_cursor), 1.0);
        // Exactly one of the two flags may be set, so each case also checks that the other one
        // stayed at 0.
        EXPECT_EQ(Var(partner, VariableId::done), c.ownEnd ? 1.0 : 0.0);
        EXPECT_EQ(Get(GlobalSlot::objective_done), c.ownEnd ? 0.0 : 1.0);
        ClearAll();
    }
}

TEST_F(ConversationPartners, AShownPartIsNeverFollowedBeforeItCloses)
{
    gml::GMLInstance* partner = PutPartner(ObjectId::objProximityPartner, 3);
    gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kX + 20, kY, kPlain);
    UpdateStep();
    EXPECT_EQ(Var(partner, VariableId::state), 1.0) << "met without a press";
    EXPECT_EQ(Var(player, VariableId::in_control), 0.0);
    EXPECT_EQ(Var(player, VariableId::dir), 180.0) << "facing the partner";
    // The contact test enlarges the partner through its image scales. Left enlarged, it would also
    // be drawn and collide at that size.
    EXPECT_EQ(Var(partner, Builtin::image_xscale), 1.0) << "the scales put back";
    EXPECT_EQ(Var(partner, VariableId::count), 1.0);
    // Nobody closes the line during these steps. `count` is the number of parts started, so it
    // stays at 1 while part 0 is open.
    UpdateSteps(5);
    EXPECT_EQ(Var(partner, VariableId::count), 1.0) << "part 0 still shown";
}

// With centred masks the partner reaches 8 * 4 = 32 pixels and the player 8, so they meet below 40
// pixels: 30 is inside and 48 outside. At plain size they would meet only below 16.
TEST_F(ConversationPartners, TheProximityPartnerMeetsThePlayerAtFourTimesItsMask)
{
    struct Case {
        double away;
        bool meets;
    };
    // 16 x 16 masks: 30 pixels apart only the mask at four times its size
    // reaches the player; 48 pixels apart not even that.
    for (const Case c : {Case{30, true}, Case{48, false}}) {
        SCOPED_TRACE(c.away);
        gml::GMLInstance* partner = PutPartner(ObjectId::objProximityPartner, 1);
        PutPlayer(ObjectId::objPlayerWithUseKey, kX + c.away, kY, kPlain);
        UpdateStep();
        EXPECT_EQ(Var(partner, VariableId::state), c.meets ? 1.0 : 0.0);
        ClearAll();
    }
}

// The step function is called directly, so nothing but the partner's own step runs between setting
// `shown_sprite` and the check. For a partner with sprite 3478, a shown 3474 counts as its own
// line and 3479 does not.
TEST_F(ConversationPartners, TheSpeakerAnimatesOnlyWhileItsOwnLineIsShown)
{
    gml::GMLInstance* partner = PutPartner(ObjectId::objConversationPartner, 2);
    PutPlayer(ObjectId::objPlayerWithUseKey, kX, kY + 10, kPlain);
    gml::script::set(partner, Builtin::sprite_index, ToIndex(SpriteId::sprite_3478));
    Press(partner);
    // The press only addresses the partner; this first step opens the line that the animation then
    // follows.
    conversation_partner_step(partner, partner);
    ASSERT_TRUE(Talking());
    gml::GMLInstance* controller = Instances(ObjectId::objGameController).at(0);
    SetVar(controller, VariableId::shown_sprite, ToIndex(SpriteId::sprite_3474));
    conversation_partner_step(partner, partner);
    EXPECT_EQ(Var(partner, Builtin::image_speed), 0.1);
    // A frame other than 0 is set first, so the check below proves that the step resets the image
    // and does not merely stop it.
    gml::script::set(partner, Builtin::image_index, 2.5);
    SetVar(controller, VariableId::shown_sprite, ToIndex(SpriteId::sprite_3479));
    conversation_partner_step(partner, partner);
    EXPECT_EQ(Var(partner, Builtin::image_speed), 0.0);
    EXPECT_EQ(Var(partner, Builtin::image_index), 0.0);
}

// The marker lies 18 pixels from the partner, at 18 * sin(angle) across and 18 * cos(angle) down.
// Angle 0 puts it straight below and 90 to the right; at 45 both offsets are 18 * 0.7071 = 12.728,
// and the frame is already that of 90.
TEST_F(ConversationPartners, TheMarkerStandsOnTheSideThePartnerFaces)
{
    struct Case {
        double angle, frame, dx, dy;
    } cases[] = {
        {0, 1, 0, 18},
        {90, 2, 18, 0},
        {180, 3, 0, -18},
        {270, 4, -18, 0},
        {45, 2, 12.727922061357855, 12.727922061357855},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        gml::GMLInstance* partner = PutPartner(ObjectId::objConversationPartner, 1);
        gml::script::set(partner, Builtin::image_angle, c.angle);
        qwv2::props::DrawRecording recording;
        Draw(partner);
        ASSERT_EQ(recording.Draws().size(), 3u);
        // The marker is the last of the three draws, so it is the one that drops out once the
        // partner is addressed.
        const qwv2::props::SpriteDraw& marker = recording.Draws()[2].sprite;
        EXPECT_EQ(marker.frame, c.frame);
        EXPECT_NEAR(marker.x, kX + c.dx, 1e-9);
        EXPECT_NEAR(marker.y, kY + c.dy, 1e-9);
        EXPECT_EQ(Var(partner, VariableId::dir), 4.0);
        SetVar(partner, VariableId::state, 1.0);
        // Without clearing, the second drawing would be added to the first three draws and the
        // count of 2 could not hold.
        recording.Clear();
        Draw(partner);
        EXPECT_EQ(recording.Draws().size(), 2u) << "no marker once addressed";
        // `dir` advances by 4 only in a drawing that shows the marker, so the second one leaves it
        // alone.
        EXPECT_EQ(Var(partner, VariableId::dir), 4.0);
        ClearAll();
    }
}

// At twice its size the pickup's centred mask reaches 16 pixels and the player's 8, so the limit
// is 24: 20 is taken, 30 is not. At plain size 20 would already be too far.
TEST_F(ConversationPartners, TheScenePickupIsTakenAtTwiceItsMask)
{
    struct Case {
        double away;
        bool taken;
    };
    // 20 pixels apart only the mask at twice its size reaches the player.
    for (const Case c : {Case{20, true}, Case{30, false}}) {
        SCOPED_TRACE(c.away);
        gml::GMLInstance* pickup = Put(ObjectId::objScenePickup2044, kX, kY);
        gml::GMLInstance* player = PutPlayer(ObjectId::objPlayerWithUseKey, kX, kY + c.away, kPlain);
        Press(pickup);
        Flush();
        EXPECT_EQ(Alive(pickup, ObjectId::objScenePickup2044), !c.taken);
        EXPECT_EQ(SpriteOf(player), c.taken ? ToIndex(SpriteId::sprite_3482) : kPlain);
        EXPECT_EQ(Var(player, VariableId::in_control), 1.0) << "not frozen";
        EXPECT_FALSE(Talking());
        if (!c.taken) {
            // A failed press must put the scale back too, or every later press would start from an
            // enlarged mask.
            EXPECT_EQ(Var(pickup, Builtin::image_xscale), 1.0);
            qwv2::props::DrawRecording recording;
            SetVar(pickup, VariableId::dir, 0.0);
            Draw(pickup);
            ASSERT_EQ(recording.Draws().size(), 3u);
            EXPECT_EQ(recording.Draws()[2].sprite.frame, 1.0);
            // The pickup's marker stands 36 pixels below it, twice the partners' distance.
            EXPECT_EQ(recording.Draws()[2].sprite.y, kY + 36);
        }
        ClearAll();
    }
}

TEST_F(ConversationPartners, WithoutAPlayerNothingIsReadFromOne)
{
    gml::GMLInstance* proximity = PutPartner(ObjectId::objProximityPartner, 1);
    gml::GMLInstance* conversation = PutPartner(ObjectId::objConversationPartner, 1);
    gml::GMLInstance* pickup = Put(ObjectId::objScenePickup2044, kX, kY);
    // The conversation is put straight into its addressed state, so its step can open a line
    // without a press or a player.
    SetVar(conversation, VariableId::state, 1.0);
    UpdateStep();
    EXPECT_EQ(Var(proximity, VariableId::state), 0.0);
    EXPECT_TRUE(Talking()) << "the conversation goes on without a player";
    EndDialogue();
    Flush();
    // Its single part has been shown and closed, so the next step finds none left and finishes,
    // with no player to give control back to.
    conversation_partner_step(conversation, conversation);
    EXPECT_EQ(Var(conversation, VariableId::state), 2.0);
    Press(pickup);
    Flush();
    EXPECT_TRUE(Alive(pickup, ObjectId::objScenePickup2044));
}

}  // namespace conversation_partners_test
