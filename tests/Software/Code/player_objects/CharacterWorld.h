// The player objects' level for the characters that play scripted poses:
// the sprites those poses step through get their frame counts, the sounds
// the characters play are loaded, and the game's input path is open, so a
// step is the real one: the devices, the action map and the input events,
// then the instances' update phases.
#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <algorithm>
#include <vector>

#include "PlayerObjectsWorld.h"
#include "Software/Code/executions/FinisherStandIns.h"
#include "Software/Code/progress/GameInputPath.h"
#include "Software/Code/story_characters/CompanionGunner.h"

namespace qwv2 {
SubsystemTables dialogue_cutscenes_registrations();
SubsystemTables story_characters_registrations();
SubsystemTables executions_registrations();
}  // namespace qwv2

namespace playerobjectstest {

struct SpriteFrames {
    int32_t sprite, frames;
};

// The frame counts the poses need (every other sprite has one frame).
constexpr SpriteFrames kCharacterSpriteFrames[] = {
    {1773, 2},  {1837, 4},  {1827, 17}, {1775, 9},  {2888, 13}, {2433, 2},  {2436, 4},  {2435, 17},
    {2346, 17}, {1264, 12}, {1262, 12}, {1263, 14}, {1277, 13}, {2887, 13}, {1755, 6},  {2739, 10},
    {3215, 12}, {2567, 12}, {3872, 8},
};

class CharacterWorld : public PlayerObjectsWorld {
protected:
    // With the least forms the characters meet: the dialogue controller, the
    // partner and the finishers.
    CharacterWorld()
    {
        for (const gml::RegistrationList& list : neighbourLists_.Lists()) tables_.push_back(list);
    }
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = PlayerObjectsWorld::Options();
        options.tables = [base = options.tables](gml::ResourceDatabase& data) {
            base(data);
            for (const SpriteFrames& s : kCharacterSpriteFrames) data.GetSpriteRecord(s.sprite)->frameCount = s.frames;
        };
        return options;
    }
    void SetUp() override
    {
        PlayerObjectsWorld::SetUp();
        if (HasFatalFailure()) return;
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(sounds_.Load({13, 16, 17, 21, 28, 65, 67, 68, 86, 103, 107, 112, 115, 142}));
        ASSERT_NO_FATAL_FAILURE(path_.Open());
        input_ = path_.input;
        EnterRoom(kPlainRoom);
    }
    void TearDown() override
    {
        path_.Close();
        PlayerObjectsWorld::TearDown();
    }

    // One step of the game's input and update phases; the sounds played in
    // it are added to heard_.
    void Step()
    {
        path_.Frame();
        UpdateStep();
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        for (int32_t sound : sounds_.TakeHeard()) heard_.push_back(sound);
    }
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) Step();
    }
    // Steps until the condition holds, at most `limit` steps; the count.
    template <typename Until>
    int StepUntil(Until until, int limit = 2000)
    {
        int steps = 0;
        while (!until() && steps < limit) {
            Step();
            ++steps;
        }
        return steps;
    }
    int HeardCount(int32_t sound) const { return static_cast<int>(std::count(heard_.begin(), heard_.end(), sound)); }
    static double Sprite(gml::GMLInstance* i) { return gml::script::get(i, Builtin::sprite_index); }
    static double Frame(gml::GMLInstance* i) { return gml::script::get(i, Builtin::image_index); }
    static void SetSprite(gml::GMLInstance* i, double sprite, double frame = 0.0)
    {
        gml::script::set(i, Builtin::sprite_index, sprite);
        gml::script::set(i, Builtin::image_index, frame);
    }

    // Buttons and keys, as the window reports them.
    void HoldRight(bool held = true) { held ? input_->SetMouseButton(2) : input_->ClearMouseButton(2); }
    void HoldLeft(bool held = true) { held ? input_->SetMouseButton(0) : input_->ClearMouseButton(0); }
    void HoldShift(bool held = true)
    {
        held ? input_->OnSdlKeyDown(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT) : input_->OnSdlKeyUp(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
    }

    static constexpr qwv2::SubsystemTablesFunction kNeighbours[] = {&qwv2::dialogue_cutscenes_registrations,
                                                                     &qwv2::story_characters_registrations,
                                                                     &qwv2::executions_registrations};
    const qwv2::GameRegistrationLists neighbourLists_{kNeighbours};
    inputpath::GameInputPath path_;
    padtest::PadInput* input_ = nullptr;
    std::vector<int32_t> heard_;
};

}  // namespace playerobjectstest
