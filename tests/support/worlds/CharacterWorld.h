// The player objects' level with what the playable characters meet in play:
// the dialogue controller dismissed by the player (DismissDialogues(), as by
// a click as soon as its delay lets a press through) and the game's own input
// path (keys and buttons through the player's input filter); the sprites the
// scripted poses step through have their frame counts and the sounds the
// characters play are loaded. The other folders whose objects a test plays
// (the finishers, the partner, the tossed guns, the dialogue controller...)
// are the registrations its fixture gives the world, so that a test program
// links only the homes its own tests play.
// Frame() is one step of the game: the input, then every instance's begin
// step, alarms, step and end step; with CountSounds() the sounds played in
// each step are added to heard_ (and stopped, so each play counts once).
#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <span>
#include <vector>

#include "tests/support/worlds/PlayerObjectsWorld.h"
#include "tests/support/GameInputPath.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace playerobjectstest {

struct SpriteFrames {
    int32_t sprite, frames;
};

// The frame counts the poses need (every other sprite has one frame).
constexpr SpriteFrames kCharacterSpriteFrames[] = {
    {1773, 2},  {1837, 4},  {1827, 17}, {1775, 9},  {2888, 13}, {2433, 2},  {2436, 4},
    {2435, 17}, {2346, 17}, {1264, 12}, {1262, 12}, {1263, 14}, {1277, 13}, {2887, 13},
    {1755, 6},  {2739, 10}, {3215, 12}, {2567, 12}, {3872, 8},
};

class CharacterWorld : public PlayerObjectsWorld {
protected:
    // `homes`: the registrations of the other folders whose objects the
    // test plays, besides the player objects'.
    explicit CharacterWorld(std::span<const qwv2::SubsystemTablesFunction> homes = {}) : characterLists_(homes)
    {
        for (const gml::RegistrationList& list : characterLists_.Lists()) tables_.push_back(list);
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
        ASSERT_NO_FATAL_FAILURE(
            sounds_.Load({11, 13, 14, 15, 16, 17, 21, 28, 65, 67, 68, 86, 103, 107, 112, 115, 135, 142}));
        ASSERT_NO_FATAL_FAILURE(path_.Open());
        input_ = path_.input;
        EnterRoom(kPlainRoom);
        // The plain room is a level room whose clear check would create the
        // level-clear banner in the first step without enemies: the
        // characters' tests start with the level counted as cleared.
        gml::script::set(controller_, VariableId::enemies_cleared, 1.0);
    }
    void TearDown() override
    {
        room_.roomIndex = kPlainRoom;
        path_.Close();
        PlayerObjectsWorld::TearDown();
    }

    void Frame(int32_t steps = 1)
    {
        for (int32_t i = 0; i < steps; ++i) {
            path_.Frame();
            if (dismissDialogues_) DismissDialogue();
            UpdateStep();
            gml::InstanceManager::Instance()->FlushDestroyQueue();
            if (countSounds_)
                for (int32_t sound : sounds_.TakeHeard()) heard_.push_back(sound);
        }
    }
    // Off again, a played sound keeps playing until the code under test stops it.
    void CountSounds(bool on = true) { countSounds_ = on; }
    void DismissDialogues() { dismissDialogues_ = true; }
    // The advance press, in the input phase, once the dialogue shown takes it.
    static void DismissDialogue()
    {
        gml::GMLInstance* dialogue = gml::script::first_instance(ObjectId::objDialogueController);
        if (dialogue == nullptr || gml::script::get(dialogue, VariableId::advance_delay) > 0) return;
        gml::script::Value type(gml::kEventMouse), press(gml::kMousePressedAnywhere);
        gml::event_perform(dialogue, dialogue, type.get(), press.get());
    }
    // Steps until the condition holds, at most `limit` steps; the count.
    template <typename Until>
    int StepUntil(Until until, int limit = 2000)
    {
        int steps = 0;
        while (!until() && steps < limit) {
            Frame();
            ++steps;
        }
        return steps;
    }
    int HeardCount(int32_t sound) const { return static_cast<int>(std::count(heard_.begin(), heard_.end(), sound)); }

    // The room, entered and resident (so the update phases run in it).
    void PlayIn(int32_t room)
    {
        EnterRoom(room);
        room_.roomIndex = room;
    }
    void KeyDown(SDL_Scancode key) { input_->OnSdlKeyDown(key, 0); }
    void KeyUp(SDL_Scancode key) { input_->OnSdlKeyUp(key, 0); }
    // Buttons and Shift, as the window reports them.
    void HoldRight(bool held = true) { held ? input_->SetMouseButton(2) : input_->ClearMouseButton(2); }
    void HoldLeft(bool held = true) { held ? input_->SetMouseButton(0) : input_->ClearMouseButton(0); }
    void HoldShift(bool held = true) { held ? KeyDown(SDL_SCANCODE_LSHIFT) : KeyUp(SDL_SCANCODE_LSHIFT); }

    static double Sprite(gml::GMLInstance* i) { return gml::script::get(i, Builtin::sprite_index); }
    static double Index(gml::GMLInstance* i) { return gml::script::get(i, Builtin::image_index); }
    static void SetSprite(gml::GMLInstance* i, double sprite, double frame = 0.0)
    {
        gml::script::set(i, Builtin::sprite_index, sprite);
        gml::script::set(i, Builtin::image_index, frame);
    }

    const qwv2::GameRegistrationLists characterLists_;
    inputpath::GameInputPath path_;
    padtest::PadInput* input_ = nullptr;
    std::vector<int32_t> heard_;
    bool countSounds_ = false;
    bool dismissDialogues_ = false;
};

}  // namespace playerobjectstest
