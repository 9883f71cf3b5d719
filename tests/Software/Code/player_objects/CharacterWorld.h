// The player objects' level with what the playable characters meet in play:
// the dialogue controller's least form, the finishers, the tossed guns, and
// the game's own input path (keys and buttons through the player's input
// filter), and the sounds they play. Frame() is one step of the game: the input, then every
// instance's begin step, alarms, step and end step.
#pragma once

#include <SDL2/SDL.h>

#include "PlayerObjectsWorld.h"
#include "Software/Code/dialogue_cutscenes/DialogueControllerStandIn.h"
#include "Software/Code/executions/FinisherStandIns.h"
#include "Software/Code/level_objects/DiscardedGun.h"
#include "Software/Code/scene_effects/DiscardedGunPaired.h"
#include "Software/Code/progress/GameInputPath.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace qwv2 {
SubsystemTables dialogue_cutscenes_registrations();
SubsystemTables executions_registrations();
SubsystemTables level_objects_registrations();
SubsystemTables scene_effects_registrations();
}  // namespace qwv2

namespace playerobjectstest {

class CharacterWorld : public PlayerObjectsWorld {
protected:
    CharacterWorld()
    {
        for (const gml::RegistrationList& list : characterLists_.Lists()) tables_.push_back(list);
    }
    void SetUp() override
    {
        PlayerObjectsWorld::SetUp();
        if (HasFatalFailure()) return;
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(
            sounds_.Load({ToIndex(SoundId::sound_11), ToIndex(SoundId::sound_14), ToIndex(SoundId::sound_15),
                          ToIndex(SoundId::sound_17), ToIndex(SoundId::sound_67), ToIndex(SoundId::sound_68),
                          ToIndex(SoundId::sound_103), ToIndex(SoundId::sound_107), ToIndex(SoundId::sound_115),
                          ToIndex(SoundId::sound_135)}));
        ASSERT_NO_FATAL_FAILURE(path_.Open());
        input_ = path_.input;
        EnterRoom(kPlainRoom);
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
            UpdateStep();
            gml::InstanceManager::Instance()->FlushDestroyQueue();
        }
    }
    // The room, entered and resident (so the update phases run in it).
    void PlayIn(int32_t room)
    {
        EnterRoom(room);
        room_.roomIndex = room;
    }
    void KeyDown(SDL_Scancode key) { input_->OnSdlKeyDown(key, 0); }
    void KeyUp(SDL_Scancode key) { input_->OnSdlKeyUp(key, 0); }
    static double Sprite(gml::GMLInstance* i) { return gml::script::get(i, Builtin::sprite_index); }
    static double Index(gml::GMLInstance* i) { return gml::script::get(i, Builtin::image_index); }
    static void SetSprite(gml::GMLInstance* i, double sprite, double frame = 0.0)
    {
        gml::script::set(i, Builtin::sprite_index, sprite);
        gml::script::set(i, Builtin::image_index, frame);
    }

    static constexpr qwv2::SubsystemTablesFunction kCharacterSubsystems[] = {
        &qwv2::dialogue_cutscenes_registrations, &qwv2::executions_registrations, &qwv2::level_objects_registrations,
        &qwv2::scene_effects_registrations};
    const qwv2::GameRegistrationLists characterLists_{kCharacterSubsystems};
    inputpath::GameInputPath path_;
    padtest::PadInput* input_ = nullptr;
};

}  // namespace playerobjectstest
