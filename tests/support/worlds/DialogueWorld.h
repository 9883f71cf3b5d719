// A story room for the dialogue controller, the talkers and the scene
// spots: the scene room's level (SceneLevelRoom: the game controller, 16 x 16
// sprites from their centres, view 0 of 640 x 360) with the cutscenes'
// events registered (a test that plays other homes' objects, the still
// props, the doors, the emitters..., gives the world their lists with the
// cutscenes' own), a localisation table whose text n reads "TEXT n", and the
// dialogue's sounds loaded. The controller only holds values unless the
// caller gives its lists (kPlayedControllerSubsystems of
// PlayedControllerRoom.h, for the tests whose scenes close through its end
// step). Dialogues are started through dialogue_start and end as the
// controller ends them; Press delivers the advance press.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Software/Code/scenes/cutscenes/DialogueController.h"
#include "Software/Code/scenes/cutscenes/InteractTalkerTouch.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "tests/support/SceneLevelRoom.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/services/localization/TxLocalizationManager.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "tests/support/LocalisationFile.h"

namespace qwv2 {
SubsystemTables cutscenes_registrations();
}  // namespace qwv2

namespace dialogueworld {

using namespace exitworld;

inline constexpr qwv2::SubsystemTablesFunction kDialogueSubsystems[] = {&qwv2::cutscenes_registrations};

inline constexpr int kDialogueTextCount = 1600;

class DialogueWorld : public SceneLevelRoom {
protected:
    DialogueWorld() : SceneLevelRoom(kBaseSubsystems, kDialogueSubsystems) {}
    // Other subsystems than the cutscenes' alone (theirs among them).
    explicit DialogueWorld(std::span<const qwv2::SubsystemTablesFunction> subsystems)
        : SceneLevelRoom(kBaseSubsystems, subsystems)
    {
    }
    // The controller's lists given as well.
    DialogueWorld(std::span<const qwv2::SubsystemTablesFunction> controller,
                  std::span<const qwv2::SubsystemTablesFunction> subsystems)
        : SceneLevelRoom(controller, subsystems)
    {
    }

    void SetUp() override
    {
        SceneLevelRoom::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(worldsupport::load_numbered_localisation("TEXT ", kDialogueTextCount, block_));
        sounds_.Unload();
        ASSERT_NO_FATAL_FAILURE(
            sounds_.Load({ToIndex(SoundId::sound_27), ToIndex(SoundId::sound_108), ToIndex(SoundId::sound_131)}));
        Set(GlobalSlot::skip_hold_steps, 0);
        Set(GlobalSlot::camera_width, 640.0);
        Set(GlobalSlot::camera_height, 360.0);
    }
    void TearDown() override
    {
        TxLocalizationManager::Destroy();
        SceneLevelRoom::TearDown();
    }

    static gml::GMLInstance* Dialogue() { return gml::script::first_instance(ObjectId::objDialogueController); }
    static bool Talking() { return gml::script::exists(ObjectId::objDialogueController); }
    // dialogue_start(number) run by the caller; the controller made (null
    // when none was, or it ended at once).
    static gml::GMLInstance* Start(gml::GMLInstance* caller, double number)
    {
        Value key(number), ignored;
        dialogue_start(ignored.out(), caller, caller, key.get());
        return Dialogue();
    }
    // The advance press as the input phase delivers it.
    static void Press()
    {
        if (gml::GMLInstance* dialogue = Dialogue()) Fire(dialogue, gml::kEventMouse, gml::kMousePressedAnywhere);
    }
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }
    // One tick's logic: the press (when asked) in the input phase, then the
    // step phases.
    static void Tick(bool press)
    {
        if (press) Press();
        Flush();
        UpdateStep();
        Flush();
    }
    static void SetLine(gml::GMLInstance* dialogue, VariableId lines, int page, const char* text)
    {
        gml::value_set_string(gml::value_element(gml::script::slot(dialogue, lines), static_cast<uint32_t>(page)),
                              TxString(text));
    }
    // Pages of "PAGE n" over "UNDER n", the last page set.
    static void FillPages(gml::GMLInstance* dialogue, int pages)
    {
        for (int page = 0; page < pages; ++page) {
            SetLine(dialogue, VariableId::line_top, page, ("PAGE " + std::to_string(page)).c_str());
            SetLine(dialogue, VariableId::line_bottom, page, ("UNDER " + std::to_string(page)).c_str());
        }
        gml::script::set(dialogue, VariableId::last_page, pages - 1);
    }
    std::vector<int32_t> Heard() { return sounds_.TakeHeard(); }
    static std::string MusicTrack() { return Text(gml::script::global(GlobalSlot::music_track)); }

    std::vector<uint8_t> block_;
};

}  // namespace dialogueworld
