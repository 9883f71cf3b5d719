// The executions' level: the player objects' level with the characters'
// neighbours (CharacterWorld) and the story scenes' tables, the execution sprites given the frames their
// steps go through, and the sounds the executions play loaded. Presses come
// as the global mouse events the input path sends; Frame() is one step of
// the game.
#pragma once

#include <gtest/gtest.h>

#include "platform/CRand.h"

#include "Software/Code/characters/player_objects/CharacterWorld.h"
#include "Software/Code/scenes/story_scenes/Pursuer.h"

namespace qwv2 {
SubsystemTables story_scenes_registrations();
}  // namespace qwv2

namespace executionstest {

using namespace playerobjectstest;

// The frame counts of the execution and victim sprites.
constexpr SpriteFrames kExecutionSpriteFrames[] = {
    {2098, 10}, {3787, 9},  {2144, 45}, {2145, 40}, {2146, 40}, {2105, 40}, {2460, 40}, {2281, 8},
    {2282, 8},  {2467, 8},  {3788, 9},  {3789, 9},  {3790, 9},  {2280, 24}, {2458, 24}, {2283, 5},
    {2345, 12}, {4074, 20}, {3626, 4},  {3614, 4},  {3442, 6},  {3523, 5},
};

class ExecutionWorld : public CharacterWorld {
protected:
    ExecutionWorld()
    {
        for (const gml::RegistrationList& list : sceneLists_.Lists()) tables_.push_back(list);
    }
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = CharacterWorld::Options();
        options.tables = [base = options.tables](gml::ResourceDatabase& data) {
            base(data);
            for (const SpriteFrames& s : kExecutionSpriteFrames) data.GetSpriteRecord(s.sprite)->frameCount = s.frames;
        };
        return options;
    }
    void SetUp() override
    {
        CharacterWorld::SetUp();
        if (HasFatalFailure()) return;
        controller_kills_ = Var(controller_, VariableId::kill_count);
        CountSounds();
        platform::CSrand(56);
    }

    // An execution in the sprite with the victim's sprite, at (200, 100)
    // facing right (its creator sets the sprite and the victim after the
    // create).
    gml::GMLInstance* Execution(ObjectId object, double sprite, double victim)
    {
        gml::GMLInstance* execution = Put(object, 200, 100);
        SetSprite(execution, sprite);
        SetVar(execution, VariableId::body_sprite, victim);
        return execution;
    }
    static void Press(gml::GMLInstance* self, int32_t button)
    {
        Fire(self, gml::kEventMouse, gml::kMousePressedAnywhere + button);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    static void PressLeft(gml::GMLInstance* self) { Press(self, gml::script::kMbLeft); }
    static void PressRight(gml::GMLInstance* self) { Press(self, gml::script::kMbRight); }
    static void Draw(gml::GMLInstance* self) { Fire(self, gml::kEventDraw, 0); }
    // Kills counted on the game controller since the test began.
    double ControllerKills() const { return Var(controller_, VariableId::kill_count) - controller_kills_; }
    static double Score() { return gml::script::global_number(GlobalSlot::score); }
    static size_t Count(ObjectId object) { return Instances(object).size(); }
    static gml::GMLInstance* First(ObjectId object)
    {
        std::vector<gml::GMLInstance*> all = Instances(object);
        return all.empty() ? nullptr : all[0];
    }

    static constexpr qwv2::SubsystemTablesFunction kSceneSubsystems[] = {&qwv2::story_scenes_registrations};
    const qwv2::GameRegistrationLists sceneLists_{kSceneSubsystems};
    double controller_kills_ = 0;
};

}  // namespace executionstest
