// A level room for the scene controllers: the exits' world (the level
// controller with its end step, every object drawn and collided with a
// 16 x 16 sprite from its centre, inert players) with the story scenes'
// and the static props' tables, the content's collision event lists, the sounds the scenes play loaded, and the dialogue controller
// left inert, so a test closes a dialogue by destroying it. The scene's
// dialogues are counted as the steps run.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Software/Code/story_scenes/ExitWorld.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace qwv2 {
SubsystemTables static_props_registrations();
}  // namespace qwv2

namespace sceneworld {

using namespace exitworld;

inline constexpr qwv2::SubsystemTablesFunction kSceneSubsystems[] = {&qwv2::story_scenes_registrations,
                                                                     &qwv2::static_props_registrations};

class SceneWorld : public ExitWorld {
protected:
    SceneWorld() : ExitWorld(kSceneSubsystems) {}

    // The scenes' sprites that the runtime animates have their frames, so
    // their runs end where the game's do.
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ExitWorld::Options();
        auto tables = options.tables;
        options.tables = [tables](gml::ResourceDatabase& data) {
            tables(data);
            for (const SceneSpriteFrames& sprite : kSceneSpriteFrames)
                data.GetSpriteRecord(ToIndex(sprite.sprite))->frameCount = sprite.frames;
        };
        return options;
    }
    struct SceneSpriteFrames {
        SpriteId sprite;
        int32_t frames;
    };
    static constexpr SceneSpriteFrames kSceneSpriteFrames[] = {
        {SpriteId::sprite_1601, 24}, {SpriteId::sprite_1603, 8}, {SpriteId::sprite_1604, 7},
        {SpriteId::sprite_1336, 4},  {SpriteId::sprite_1550, 8}, {SpriteId::sprite_1602, 8},
        {SpriteId::sprite_1600, 18}, {SpriteId::sprite_1599, 4},
    };

    void SetUp() override
    {
        ExitWorld::SetUp();
        if (HasFatalFailure()) return;
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(
            sounds_.Load({ToIndex(SoundId::sound_7), ToIndex(SoundId::sound_13), ToIndex(SoundId::sound_17),
                          ToIndex(SoundId::sound_18), ToIndex(SoundId::sound_24), ToIndex(SoundId::sound_31),
                          ToIndex(SoundId::sound_78), ToIndex(SoundId::sound_91)}));
        worldsupport::use_content_collision_lists();
        Set(GlobalSlot::camera_width, 640.0);
        Set(GlobalSlot::camera_height, 360.0);
    }

    // One update as the program runs it (begin step with the alarms, step,
    // end step, then the collision pass that moves the instances and runs
    // their collision events); a dialogue controller that appeared is
    // counted.
    void Step()
    {
        UpdateStep();
        gml::CollisionManager::Get().StepPass();
        gml::GMLInstance* dialogue = gml::script::first_instance(ObjectId::objDialogueController);
        if (dialogue != nullptr && dialogue != lastDialogue_) ++dialoguesStarted_;
        lastDialogue_ = dialogue;
    }
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) Step();
    }
    // Steps until the condition holds, at most `limit`; the steps taken or -1.
    template <class Condition>
    int StepsUntil(Condition condition, int limit)
    {
        for (int step = 1; step <= limit; ++step) {
            Step();
            if (condition()) return step;
        }
        return -1;
    }
    static bool DialogueShown() { return gml::script::exists(ObjectId::objDialogueController); }
    // The player dismisses the dialogue's last line.
    void CloseDialogue()
    {
        DestroyAll(ObjectId::objDialogueController);
        lastDialogue_ = nullptr;
    }
    // Steps, closing every dialogue as soon as it is up, until the
    // condition holds; the steps taken or -1.
    template <class Condition>
    int PlayUntil(Condition condition, int limit)
    {
        for (int step = 1; step <= limit; ++step) {
            Step();
            if (condition()) return step;
            if (DialogueShown()) CloseDialogue();
        }
        return -1;
    }
    // The loaded sounds that started since the last call (stopped, so a
    // sound started again is heard again).
    std::vector<int32_t> Heard() { return sounds_.TakeHeard(); }
    int HeardCount(SoundId sound)
    {
        int count = 0;
        for (int32_t heard : Heard()) count += heard == ToIndex(sound) ? 1 : 0;
        return count;
    }
    static std::string MusicTrack() { return Text(gml::script::global(GlobalSlot::music_track)); }
    static double Var(gml::GMLInstance* i, VariableId v) { return gml::script::get(i, v); }
    static double Var(gml::GMLInstance* i, Builtin b) { return gml::script::get(i, b); }
    static double Frame(gml::GMLInstance* i) { return gml::script::get(i, Builtin::image_index); }
    static double Angle(gml::GMLInstance* i) { return gml::script::get(i, Builtin::image_angle); }
    static double SpriteOf(gml::GMLInstance* i) { return gml::script::get(i, Builtin::sprite_index); }
    static bool Alive(gml::GMLInstance* i, ObjectId object)
    {
        for (gml::GMLInstance* live : Instances(object))
            if (live == i) return true;
        return false;
    }
    // The player frozen or free, with its facing.
    static void ExpectFrozen(gml::GMLInstance* player, double control)
    {
        EXPECT_EQ(Var(player, VariableId::can_move), control);
        EXPECT_EQ(Var(player, VariableId::can_aim), control);
    }

    int dialoguesStarted_ = 0;
    gml::GMLInstance* lastDialogue_ = nullptr;
};

}  // namespace sceneworld
