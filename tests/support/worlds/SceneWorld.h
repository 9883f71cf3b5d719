// A scene room for the story-scene controllers: the level exits' world
// (SceneRoom: the level controller at full light, 16 x 16 sprites from
// their centres, view 0 of 640 x 360) with the story scenes registered (a
// test whose scene plays other homes' objects, the still props, the story
// actors, the title cards..., gives the world those homes' lists with the
// scenes' own), the content's collision event lists, the scenes' sprites
// that the runtime animates given their frames (so their runs end where the
// game's do) and the scenes' sounds loaded, so that a play can be heard. No
// dialogue controller events are registered: a dialogue runs until the test
// ends it, and the test fills its line and portrait. Two ways to step:
// UpdateStep and UpdateSteps (the update phases alone), and Step, Steps,
// StepsUntil and PlayUntil (the update followed by the collision pass, as
// the program runs it, counting the dialogues started).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "tests/support/SceneRoom.h"
#include "Software/Code/kit/sound/SoundRepeatAlarm.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace sceneworld {

using namespace exitworld;

inline constexpr qwv2::SubsystemTablesFunction kSceneSubsystems[] = {&qwv2::story_scenes_registrations};

class SceneWorld : public SceneRoom {
protected:
    SceneWorld() : SceneRoom(kSceneSubsystems) {}
    // A world with other subsystems than the scenes' own (the scenes' among
    // them where the test plays them).
    explicit SceneWorld(std::span<const qwv2::SubsystemTablesFunction> subsystems) : SceneRoom(subsystems) {}

    // The scenes' sprites that the runtime animates have their frames, so
    // their runs end where the game's do.
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = SceneRoom::Options();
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
        SceneRoom::SetUp();
        if (HasFatalFailure()) return;
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(sounds_.Load(
            {ToIndex(SoundId::sound_107), ToIndex(SoundId::sound_115), 7, 13, 17, 18, 24, 28, 31, 78, 91, 108, 130}));
        worldsupport::use_content_collision_lists();
        Set(GlobalSlot::camera_width, 640.0);
        Set(GlobalSlot::camera_height, 360.0);
    }

    // Whether a dialogue is shown.
    static bool Talking() { return gml::script::exists(ObjectId::objDialogueController); }
    // Dismisses the dialogue shown (its last line closed).
    static void EndDialogue() { DestroyAll(ObjectId::objDialogueController); }
    static gml::GMLInstance* Dialogue() { return gml::script::first_instance(ObjectId::objDialogueController); }
    static double State(gml::GMLInstance* scene) { return Var(scene, VariableId::state); }

    // Steps until the test holds, at most `limit` steps; the steps taken,
    // or -1.
    static int StepUntil(const std::function<bool()>& done, int limit)
    {
        for (int step = 1; step <= limit; ++step) {
            UpdateStep();
            if (done()) return step;
        }
        return -1;
    }
    // Runs the update phases `n` times.
    static void UpdateSteps(int n)
    {
        for (int i = 0; i < n; ++i) UpdateStep();
    }
    // Ends each dialogue as soon as it is shown, until the scene's state is
    // `state`; the steps taken, or -1.
    static int TalkThrough(gml::GMLInstance* scene, double state, int limit)
    {
        return StepUntil(
            [scene, state] {
                if (State(scene) == state) return true;
                if (Talking()) EndDialogue();
                return false;
            },
            limit);
    }
    // Whether the sound played since the last ask (it is stopped).
    bool Heard(int32_t sound)
    {
        const bool playing = shared_test::HeardSounds::Playing(sound) == 1.0;
        if (playing) {
            Value index(sound), ignored;
            gml::sound_stop(ignored.out(), index);
        }
        return playing;
    }
    static double ViewX() { return gml::room_array_number(gml::kViewXView, 0); }
    static double ViewY() { return gml::room_array_number(gml::kViewYView, 0); }
    static void PutView(double x, double y)
    {
        gml::room_array_set(gml::kViewXView, 0, x);
        gml::room_array_set(gml::kViewYView, 0, y);
    }
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }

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
    // The player dismisses the dialogue's last line.
    void CloseDialogue()
    {
        EndDialogue();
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
            if (Talking()) CloseDialogue();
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
