// The speaker camera and the player's freeze: a line's portrait (read from
// the dialogue controller's portrait or sprite, or the level controller's
// portrait) eases view 0 toward each character its scene's table ties to
// it, a row whose character is gone is skipped, nothing is read without a
// dialogue; freezing and releasing write can_move and can_aim (and the
// facing) on the first player only, and nothing without one.
#include <gtest/gtest.h>

#include "tests/support/SceneRoom.h"
#include "Software/Code/scenes/story_scenes/PlayerFreeze.h"
#include "Software/Code/scenes/story_scenes/SpeakerCamera.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace speaker_camera_test {

using namespace exitworld;
using qwv2::story::SpeakerKey;
using qwv2::story::SpeakerRow;

constexpr qwv2::SubsystemTablesFunction kSpeakerSubsystems[] = {&qwv2::story_scenes_registrations};

class SpeakerCamera : public SceneRoom {
protected:
    SpeakerCamera() : SceneRoom(kSpeakerSubsystems) {}
    static double ViewX() { return gml::room_array_number(gml::kViewXView, 0); }
    static double ViewY() { return gml::room_array_number(gml::kViewYView, 0); }
    static void PutView(double x, double y)
    {
        gml::room_array_set(gml::kViewXView, 0, x);
        gml::room_array_set(gml::kViewYView, 0, y);
    }
};

constexpr SpeakerRow kRows[] = {
    {SpriteId::sprite_1272, ObjectId::object_1606},
    {SpriteId::sprite_1273, ObjectId::object_1607},
    {SpriteId::sprite_1278, ObjectId::objPlayerParent},
};

TEST_F(SpeakerCamera, TheLinesPortraitSteersTheCameraTowardItsCharacter)
{
    struct Case {
        const char* what;
        SpriteId portrait;
        int matched;
        double viewX, viewY;  // the view's corner after one follow from (0, 0)
    } cases[] = {
        // The view's centre (320, 180) moves 5 % of the way to the speaker.
        {"the first actor", SpriteId::sprite_1272, 1, 0.05 * (420 - 320), 0.05 * (380 - 180)},
        {"the second actor", SpriteId::sprite_1273, 1, 0.05 * (120 - 320), 0.05 * (180 - 180)},
        {"the player", SpriteId::sprite_1278, 1, 0.05 * (520 - 320), 0.05 * (80 - 180)},
        {"a portrait of nobody here", SpriteId::sprite_525, 0, 0, 0},
    };
    Put(ObjectId::object_1606, 420, 380);
    Put(ObjectId::object_1607, 120, 180);
    PutPlayer(ObjectId::objPlayerWithUseKey, 520, 80, 12);
    gml::GMLInstance* scene = Put(ObjectId::objTalkScene, 320, 180);
    gml::GMLInstance* dialogue = Put(ObjectId::objDialogueController, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutView(0, 0);
        SetVar(dialogue, VariableId::saved_sprite, ToIndex(c.portrait));
        EXPECT_EQ(qwv2::story::follow_speaker(scene, SpeakerKey::DialoguePortrait, kRows), c.matched);
        EXPECT_NEAR(ViewX(), c.viewX, 0.01) << "through the sine table";
        EXPECT_NEAR(ViewY(), c.viewY, 0.01);
    }
}

TEST_F(SpeakerCamera, EachSourceGivesItsOwnKey)
{
    EXPECT_FALSE(qwv2::story::speaker_key(SpeakerKey::DialoguePortrait)) << "no dialogue shown";
    EXPECT_FALSE(qwv2::story::speaker_key(SpeakerKey::DialogueSprite));
    EXPECT_FALSE(qwv2::story::dialogue_line_index());
    gml::GMLInstance* scene = Put(ObjectId::objTalkScene, 320, 180);
    EXPECT_EQ(qwv2::story::follow_speaker(scene, SpeakerKey::DialoguePortrait, kRows), 0);

    gml::GMLInstance* dialogue = Put(ObjectId::objDialogueController, 0, 0);
    SetVar(dialogue, VariableId::saved_sprite, 1273);
    gml::script::set(dialogue, Builtin::sprite_index, 525);
    SetVar(dialogue, VariableId::talk_index, 4);
    Set(VariableId::saved_sprite, 3889);
    EXPECT_EQ(qwv2::story::speaker_key(SpeakerKey::DialoguePortrait), 1273.0);
    EXPECT_EQ(qwv2::story::speaker_key(SpeakerKey::DialogueSprite), 525.0);
    EXPECT_EQ(qwv2::story::speaker_key(SpeakerKey::ControllerPortrait), 3889.0);
    EXPECT_EQ(qwv2::story::dialogue_line_index(), 4.0);
    DestroyAll(ObjectId::objGameController);
    EXPECT_FALSE(qwv2::story::speaker_key(SpeakerKey::ControllerPortrait)) << "no level controller";
}

// Each row acts on its own: two characters sharing a portrait both pull the
// camera, and a row whose character has no instance is passed over.
TEST_F(SpeakerCamera, RowsActOnTheirOwnAndMissingCharactersAreSkipped)
{
    constexpr SpeakerRow shared[] = {
        {SpriteId::sprite_1272, ObjectId::object_1606},
        {SpriteId::sprite_1272, ObjectId::objSceneAnimatedProp1565},
        {SpriteId::sprite_1272, ObjectId::object_1607},
    };
    gml::GMLInstance* scene = Put(ObjectId::objTalkScene, 320, 180);
    Put(ObjectId::object_1606, 420, 180);
    Put(ObjectId::object_1607, 420, 180);
    PutView(0, 0);
    EXPECT_EQ(qwv2::story::follow_speaker(scene, 1272.0, shared), 3);
    // Two follows toward x 420: 5, then 5 % of the 95 left.
    EXPECT_NEAR(ViewX(), 5.0 + 0.05 * 95.0, 0.01);
}

TEST_F(SpeakerCamera, FreezingAndReleasingWriteOnTheFirstPlayerOnly)
{
    EXPECT_EQ(qwv2::story::freeze_player(), nullptr) << "no player: nothing to write";
    EXPECT_EQ(qwv2::story::freeze_player_facing(180), nullptr);
    EXPECT_EQ(qwv2::story::release_player(), nullptr);

    gml::GMLInstance* first = PutPlayer(ObjectId::objPlayerWithUseKey, 100, 100, 12);
    gml::GMLInstance* second = PutPlayer(ObjectId::objPlayerWithUseKey, 200, 100, 12);
    EXPECT_EQ(qwv2::story::freeze_player_facing(180), first);
    EXPECT_EQ(Var(first, VariableId::control_enabled), 0.0);
    EXPECT_EQ(Var(first, VariableId::aim_enabled), 0.0);
    EXPECT_EQ(Var(first, VariableId::aim_direction), 180.0);
    EXPECT_EQ(Var(second, VariableId::control_enabled), 1.0);
    EXPECT_EQ(Var(second, VariableId::aim_direction), 0.0);

    SetVar(first, VariableId::aim_direction, 45);
    EXPECT_EQ(qwv2::story::freeze_player(), first);
    EXPECT_EQ(Var(first, VariableId::aim_direction), 45.0) << "the plain freeze keeps the facing";
    EXPECT_EQ(qwv2::story::release_player(), first);
    EXPECT_EQ(Var(first, VariableId::control_enabled), 1.0);
    EXPECT_EQ(Var(first, VariableId::aim_enabled), 1.0);
}

}  // namespace speaker_camera_test
