// The menus' input room: the events of the screens its caller gives (Tables)
// and the game's input filters, in a MenuRoom of 640 x 360 whose room table
// holds a level room, the pause room, the level editor's room and the rooms
// without a pause. (MenuInputWorld.h is this room with the options and
// controls screens' events.) The action map stands on the PC input manager, so
// keys and pads reach the filters as in the game; sounds 87 to 90 are loaded
// so that a test hears which pause sounds played; the controls file's
// "config:" mount lies in the test's home folder.
#pragma once

#include "tests/support/HeardSounds.h"
#include "tests/support/MenuRoom.h"

#include <SDL2/SDL.h>

#include <vector>

#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/base/Registration.h"
#include "tests/engine/input/InputTestSupport.h"
#include "tests/engine/input/PadTestSupport.h"
#include "engine/input/TxKeyboardLayout.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {
SubsystemTables base_registrations();
}  // namespace qwv2

namespace pausetest {

using namespace choicetest;
using gml::script::Value;

class MenuInputRoom : public MenuRoom {
protected:
    static constexpr double kPauseWidth = 640;
    static constexpr double kPauseHeight = 360;
    static constexpr int32_t kLevelRoom = qwv2::catalogue::ToIndex(RoomId::rmFirstLevelRoom);

    std::vector<int32_t> Rooms() override
    {
        std::vector<int32_t> rooms{kLevelRoom};
        for (RoomId room : {RoomId::rmPause, RoomId::rmLevelEditor, RoomId::rmNoPauseA, RoomId::rmNoPauseB,
                            RoomId::rmNoPauseC, RoomId::rmNoPauseD, RoomId::rmNoPauseE})
            rooms.push_back(ToIndex(room));
        return rooms;
    }
    double Width() override { return kPauseWidth; }
    double Height() override { return kPauseHeight; }

    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = MenuRoom::Options();
        options.audio = false;
        return options;
    }
    // The caller's handlers and the application's input filters.
    std::vector<qwv2::SubsystemTables> Registrations() override { return {Tables(), InputFilters()}; }
    static qwv2::SubsystemTables InputFilters()
    {
        return {.name = "app filters", .inputFilters = qwv2::base_registrations().inputFilters};
    }

    void SetUp() override
    {
        TxOverrideKeyboardLayoutKind(kTxKeyboardLayoutOther);
        ASSERT_TRUE(TxInputManager::Create<padtest::PadInput>());
        input_ = static_cast<padtest::PadInput*>(TxInputManager::Instance());
        QWV2ActionMap::Create();
        QWV2ActionMap::Instance()->ResetToDefaults();
        MenuRoom::SetUp();
        if (HasFatalFailure()) return;
        // The controls file's mount, beside the save-data store.
        TxFileSystem::SetRootPath(kTxMountConfig, TxString("Quillwave2"), true);
        config_ = TxFileSystem::Instance()->CreateMount(kTxMountConfig);
        ASSERT_TRUE(config_ && config_->WaitUntilAvailable());
        SetView(0, 0, kPauseWidth, kPauseHeight, 0);
        sounds_.Load({kOpen, kResume, kLoop, kReturn});
        EnterRoom(kLevelRoom);
    }
    void TearDown() override
    {
        for (ObjectId object : {ObjectId::objPauseScreen, ObjectId::objPauseMenu, ObjectId::objPauseControlsMenu,
                                ObjectId::objGameController, ObjectId::objPlayerParent, ObjectId::objPauseScreen})
            Clear(object);
        sounds_.Unload();
        config_.Release();
        MenuRoom::TearDown();
        QWV2ActionMap::Destroy();
        TxInputManager::Destroy();
        TxOverrideKeyboardLayoutKind(0);
    }

    static QWV2ActionMap& Map() { return *QWV2ActionMap::Instance(); }
    // The digits' engine codes come from their key codes, as SDL gives them.
    static int32_t Keycode(SDL_Scancode key)
    {
        if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_9) return '1' + (key - SDL_SCANCODE_1);
        return key == SDL_SCANCODE_0 ? '0' : 0;
    }
    void KeyDown(SDL_Scancode key) { input_->OnSdlKeyDown(key, Keycode(key)); }
    void KeyUp(SDL_Scancode key) { input_->OnSdlKeyUp(key, Keycode(key)); }
    // The devices and the action map take this step's input.
    void Poll()
    {
        input_->Update();
        Map().Update();
    }
    // A test pad of the pad type in player slot 0.
    class TypedPad : public inputtest::FakeController {
    public:
        TypedPad(int32_t id, int32_t padType) : FakeController(kTxControllerGamepad, id) { SetPadType(padType); }
    };
    inputtest::FakeController* AddFakePad(int32_t padType = kTxPadTypeOther)
    {
        TxPointer<TxController> pad(new TypedPad(input_->AllocateControllerId(), padType));
        input_->AddController(pad);
        return inputtest::AsFake(pad);
    }
    // The frame's commands are run and the render list handed on.
    static void EndFrame() { gml::RunekilnGraphics::Instance()->EndCommandFrame(); }
    static double Element(gml::GMLInstance* instance, VariableId variable, uint32_t index)
    {
        return gml::value_number(gml::value_element_get(Variable(instance, variable), index));
    }
    static void SetElement(gml::GMLInstance* instance, VariableId variable, uint32_t index, double value)
    {
        gml::value_set_real(gml::value_element(Variable(instance, variable), index), value);
    }

    static constexpr int32_t kOpen = qwv2::catalogue::ToIndex(SoundId::sndPauseOpen);
    static constexpr int32_t kResume = qwv2::catalogue::ToIndex(SoundId::sndPauseResume);
    static constexpr int32_t kLoop = qwv2::catalogue::ToIndex(SoundId::sndPauseLoop);
    static constexpr int32_t kReturn = qwv2::catalogue::ToIndex(SoundId::sndPauseReturn);

    shared_test::HeardSounds sounds_;
    TxPointer<TxMount> config_;
    padtest::PadInput* input_ = nullptr;
};

}  // namespace pausetest
