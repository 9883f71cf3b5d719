// The conversation scene with the static-noise opening through the real
// update phases: the create holds the thread for 45 presented frames of
// static (a 16 ms sleep after each, no step between), places the camera at
// the room's foot and starts its track; the opening scroll runs alone; the
// first run's speaker pans and animates only the speaker; the pause, the
// turn at object 315's frame 11 (once), the second run, and the exit
// request made once with the fade +8 a step against the controller's 15.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/scenes/story_scenes/SceneHold.h"
#include "tests/support/worlds/SceneWorld.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
SubsystemTables static_props_shared_users_registrations();
}  // namespace qwv2

namespace conversation_scene_player_test {

using namespace sceneworld;

std::vector<std::string> g_conversationHold;
void conversation_test_present() { g_conversationHold.push_back("present"); }
void conversation_test_sleep(int ms) { g_conversationHold.push_back("sleep " + std::to_string(ms)); }
constexpr qwv2::story::SceneHoldHooks kConversationHooks{&conversation_test_present, &conversation_test_sleep};

constexpr qwv2::SubsystemTablesFunction kConversationScenePlayerSubsystems[] = {
    &qwv2::story_scenes_registrations, &qwv2::static_props_shared_users_registrations};

class ConversationScenePlayer : public SceneWorld {
protected:
    ConversationScenePlayer() : SceneWorld(kConversationScenePlayerSubsystems) {}
    void SetUp() override
    {
        SceneWorld::SetUp();
        g_conversationHold.clear();
        qwv2::story::scene_hold_set_hooks(&kConversationHooks);
    }
    void TearDown() override
    {
        qwv2::story::scene_hold_set_hooks(nullptr);
        SceneWorld::TearDown();
    }
    static double CameraTop() { return gml::script::global_number(GlobalSlot::camera_top); }
    static double Speed(gml::GMLInstance* i) { return gml::script::get(i, Builtin::image_speed); }
};

TEST_F(ConversationScenePlayer, PlaysFromTheStaticOpeningToTheExitRequest)
{
    gml::GMLInstance* other = Put(ObjectId::objSceneSpriteShuffleProp, 320, 200);
    gml::GMLInstance* turner = Put(ObjectId::objLightSourceProp, 200, 250);
    // The scene moves its frame itself.
    gml::script::set(turner, Builtin::image_speed, 0.0);
    gml::GMLInstance* screen = Put(ObjectId::objLightingOverlay, 0, 0);
    gml::GMLInstance* prop = Put(ObjectId::object_314, 100, 100);
    Put(ObjectId::object_312, 120, 100);
    Set(VariableId::fade_level, 0.0);
    Set(GlobalSlot::camera_width, 640);
    Set(GlobalSlot::camera_height, 360);
    gml::GMLInstance* scene = Put(ObjectId::objConversationScenePlayer, 330, 300);

    std::vector<std::string> expected;
    for (int frame = 0; frame < 45; ++frame) {
        expected.push_back("present");
        expected.push_back("sleep 16");
    }
    EXPECT_EQ(g_conversationHold, expected);
    EXPECT_EQ(Var(scene, VariableId::static_time), 0.0) << "the noise counted down once a frame";
    EXPECT_EQ(shared_test::HeardSounds::Playing(31), 0.0);
    EXPECT_EQ(gml::script::global_number(GlobalSlot::camera_left), 0.0) << "centred on the 640-wide room";
    EXPECT_EQ(CameraTop(), 360.0 - 360.0 - 8.0) << "the room's foot";
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "\\StudioHills.mp3");
    EXPECT_EQ(Var(scene, VariableId::wait_steps), 1.0);

    // Alarm 0 brings the controller to full light; the scroll runs alone,
    // up to object 309's y - 80.
    Set(GlobalSlot::camera_top, 150);
    UpdateStep();
    EXPECT_EQ(Get(VariableId::fade_level), 180.0 - 15.0 * 0.0);
    EXPECT_EQ(CameraTop(), 149.0);
    EXPECT_EQ(StepUntil([scene] { return Var(scene, VariableId::wait_steps) == 0.0; }, 100), 30);
    EXPECT_FALSE(Talking()) << "no dialogue in the step the scroll ends";
    UpdateStep();
    EXPECT_TRUE(Talking());
    EXPECT_EQ(State(scene), 1.0);

    // The speaker animates; the others are held.
    Set(VariableId::saved_sprite, 500);
    UpdateStep();
    EXPECT_EQ(Speed(scene), 0.15);
    EXPECT_EQ(Speed(other), 0.0);
    Set(VariableId::saved_sprite, 499);
    const double left = gml::script::global_number(GlobalSlot::camera_left);
    UpdateStep();
    EXPECT_EQ(Speed(scene), 0.0);
    EXPECT_EQ(Speed(other), 0.15);
    EXPECT_NE(gml::script::global_number(GlobalSlot::camera_left), left) << "panned toward object 309";
    EXPECT_GT(TalkThrough(scene, 14, 100), 0);

    // The pause: nothing at all while a dialogue runs.
    const double frame = gml::script::get(turner, Builtin::image_index);
    UpdateSteps(5);
    EXPECT_EQ(gml::script::get(turner, Builtin::image_index), frame);
    EndDialogue();
    // Object 315 reaches frame 11 at 0.1 a step, then the turn, once.
    EXPECT_GT(StepUntil([] { return gml::script::exists(ObjectId::objBouncingWanderer); }, 200), 0);
    EXPECT_EQ(Var(screen, VariableId::screen_flash), 1.0);
    EXPECT_EQ(Var(screen, VariableId::surface_flag), 1.0);
    EXPECT_EQ(gml::script::get(prop, Builtin::sprite_index), 520.0);
    EXPECT_EQ(gml::script::get(scene, Builtin::sprite_index), 517.0);
    EXPECT_EQ(gml::script::get(other, Builtin::sprite_index), 519.0);
    Flush();
    EXPECT_TRUE(Instances(ObjectId::object_312).empty());
    EXPECT_TRUE(Heard(28));
    EXPECT_EQ(Text(gml::script::global(GlobalSlot::music_track)), "\\Feathers.mp3");
    UpdateStep();
    EXPECT_FALSE(Heard(28)) << "the turn is not repeated";
    // The rest of the 200-step pause, then dialogues 14 to 24.
    EXPECT_GT(StepUntil([] { return Talking(); }, 200), 0);
    EXPECT_EQ(State(scene), 15.0);
    EXPECT_GT(TalkThrough(scene, 25, 100), 0);
    EndDialogue();
    Set(VariableId::fade_level, 180.0);
    UpdateStep();
    EXPECT_EQ(Get(VariableId::fade_mode), 1.0);
    EXPECT_EQ(Get(VariableId::room_change_target), 80.0);
    EXPECT_EQ(Get(VariableId::music_fade_on_exit), 1.0);
    EXPECT_EQ(Get(VariableId::static_time), 60.0);
    EXPECT_EQ(Var(scene, VariableId::arrival_state), 1.0);
    // The request is made once; then 8 a step against the controller's 15.
    EXPECT_EQ(StepsUntilRoom(80, 100), 26);
}

}  // namespace conversation_scene_player_test
