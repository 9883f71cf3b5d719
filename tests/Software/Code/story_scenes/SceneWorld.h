// A scene room for the story-scene controllers: the level exits' world
// (ExitWorld: the level controller at full light, 16 x 16 sprites from
// their centres, view 0 of 640 x 360) with the story scenes, the static
// props (the actors' still create), the level objects (their shadowed draw)
// and the title cards (the repeating sound's alarm) registered, and the
// scenes' sounds loaded, so that a play can be heard. No dialogue controller
// events are registered: a dialogue runs until the test ends it, and the
// test fills its line and portrait.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "Software/Code/level_objects/ShadowedSelfDraw.h"
#include "Software/Code/static_props/SharedPropHandlers.h"
#include "Software/Code/story_scenes/ExitWorld.h"
#include "Software/Code/title_cards/SoundRepeatAlarm.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace qwv2 {
SubsystemTables static_props_registrations();
SubsystemTables level_objects_registrations();
SubsystemTables title_cards_registrations();
}  // namespace qwv2

namespace sceneworld {

using namespace exitworld;

inline constexpr qwv2::SubsystemTablesFunction kSceneSubsystems[] = {
    &qwv2::story_scenes_registrations, &qwv2::static_props_registrations, &qwv2::level_objects_registrations,
    &qwv2::title_cards_registrations};

class SceneWorld : public ExitWorld {
protected:
    SceneWorld() : ExitWorld(kSceneSubsystems) {}

    void SetUp() override
    {
        ExitWorld::SetUp();
        if (HasFatalFailure()) return;
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(
            sounds_.Load({ToIndex(SoundId::sound_107), ToIndex(SoundId::sound_115), 7, 28, 31, 108, 130}));
    }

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
    // Steps `n` times.
    static void Steps(int n)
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
};

}  // namespace sceneworld
