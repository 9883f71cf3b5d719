// The executions' level: the characters' level (CharacterWorld) with the
// executions' tables and those of the other homes the test plays (given by
// its fixture), the execution sprites given the frames their
// steps go through (the chooser-made executions' sprites 24, the victims'
// bodies 26), and the sounds the executions play loaded. Presses come
// as the global mouse events the input path sends; Frame() is one step of
// the game.
#pragma once

#include <gtest/gtest.h>

#include <span>

#include "platform/CRand.h"

#include "tests/support/worlds/CharacterWorld.h"

namespace qwv2 {
SubsystemTables executions_registrations();
}  // namespace qwv2

namespace executionstest {

using namespace playerobjectstest;

// The frame counts of the execution and victim sprites.
constexpr SpriteFrames kExecutionSpriteFrames[] = {
    {2098, 10}, {3787, 9},  {2144, 45}, {2145, 40}, {2146, 40}, {2105, 40}, {2460, 40}, {2281, 8},
    {2282, 8},  {2467, 8},  {3788, 9},  {3789, 9},  {3790, 9},  {2280, 24}, {2458, 24}, {2283, 5},
    {2345, 12}, {4074, 20}, {3626, 4},  {3614, 4},  {3442, 6},  {3523, 5},  {3766, 40},
};

// The sprites of the chooser-made executions, long enough for every end
// frame their steps reach (24 frames), and the victims' bodies.
constexpr int32_t kChosenExecutionSprites[] = {19,   20,   22,   347,  1437, 1438, 2344, 2343, 3910, 2372, 2371, 2374,
                                               2378, 1471, 1470, 292,  1474, 2437, 332,  2430, 1444, 336,  3929, 3628,
                                               2195, 1748, 1749, 1765, 2271, 350,  2342, 1298, 1252, 1180, 1181, 2420};
constexpr int32_t kExecutionSpriteLength = 24;
constexpr int32_t kVictimSprites[] = {45, 46, 344, 1769, 1750, 1751};
constexpr int32_t kVictimLength = 26;

class ExecutionWorld : public CharacterWorld {
protected:
    // `homes`: the other folders whose objects the test plays.
    explicit ExecutionWorld(std::span<const qwv2::SubsystemTablesFunction> homes = {})
        : CharacterWorld(homes), executionLists_(kExecutionSubsystems)
    {
        for (const gml::RegistrationList& list : executionLists_.Lists()) tables_.push_back(list);
    }
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = CharacterWorld::Options();
        options.tables = [base = options.tables](gml::ResourceDatabase& data) {
            base(data);
            for (const SpriteFrames& s : kExecutionSpriteFrames) data.GetSpriteRecord(s.sprite)->frameCount = s.frames;
            for (int32_t sprite : kChosenExecutionSprites)
                data.GetSpriteRecord(sprite)->frameCount = kExecutionSpriteLength;
            for (int32_t sprite : kVictimSprites) data.GetSpriteRecord(sprite)->frameCount = kVictimLength;
        };
        return options;
    }
    void SetUp() override
    {
        CharacterWorld::SetUp();
        if (HasFatalFailure()) return;
        controller_kills_ = Var(controller_, VariableId::kill_count);
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({8,  11, 12, 13, 14, 15, 16, 17, 18,  20,  21,  22,  23,  28,  65,
                                              67, 68, 69, 70, 77, 82, 85, 86, 103, 107, 112, 115, 135, 142, 151}));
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

    static constexpr qwv2::SubsystemTablesFunction kExecutionSubsystems[] = {&qwv2::executions_registrations};
    const qwv2::GameRegistrationLists executionLists_;
    double controller_kills_ = 0;
};

}  // namespace executionstest
