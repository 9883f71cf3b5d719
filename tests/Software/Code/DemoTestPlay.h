// The editor's test play on the demo content, in this process with the
// game's own handlers, as a user makes it: the level is built with the
// editor's own press and release (the room tool's walled box, the player's
// start, the vehicle, enemies of the palette), Ctrl+P exports it, the level
// title card goes on to the play room, Enter takes the mask choice, the
// player comes out of the car, and Esc with the pause menu's EJECT goes back
// to the editor.
#pragma once

#include <SDL2/SDL_scancode.h>

#include <functional>

#include "Software/Code/DemoEditorRoom.h"
#include "Software/Code/editor/level_editor/LevelEditorPress.h"
#include "Software/Code/editor/level_editor/LevelEditorRelease.h"
#include "Software/Code/editor/tools/TestPlayExport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demoapp {

class DemoTestPlay : public DemoEditorRoom {
protected:
    static constexpr int32_t kTitleCardRoom = 5;
    static constexpr double kBuildMode = 0;
    static constexpr double kEnemyMode = 2;
    static constexpr double kLevelMode = 4;
    // The walled room the tests' levels are built in, in the editor's room.
    static constexpr double kRoomLeft = 192, kRoomTop = 128, kRoomRight = 704, kRoomBottom = 512;

    // The editor's own press at a point of its room.
    static void PressAt(gml::GMLInstance* editor, double x, double y)
    {
        gml::InputManager::Instance()->SetMouseGlobals(x, y);
        gml::script::set(editor, qwv2::catalogue::VariableId::inputCooldown, 0);
        objLevelEditor_LeftPressed(editor, nullptr);
    }
    static gml::GMLInstance* Editor() { return gml::script::first_instance(qwv2::catalogue::ObjectId::objLevelEditor); }
    // The editor in its room, with the character chosen (0, the crew, whose
    // level starts on the mask choice and needs the vehicle alone).
    gml::GMLInstance* StartTheEditor(double character = 0)
    {
        if (!StartInRoom(kEditorRoom)) return nullptr;
        gml::script::set_global(qwv2::catalogue::GlobalSlot::level_character, character);
        return Editor();
    }
    // A rectangle dragged on the floor with the room tool: tiles, walled in.
    static void WallInRoom(gml::GMLInstance* editor, double x1, double y1, double x2, double y2)
    {
        using qwv2::catalogue::VariableId;
        gml::script::set(editor, VariableId::mode, kBuildMode);
        gml::script::set(editor, VariableId::wallTool, 0);
        gml::script::set(editor, VariableId::room_tool, 1);
        gml::script::set(editor, VariableId::tileDragging, 1);
        gml::script::set(editor, VariableId::drag_x1, x1);
        gml::script::set(editor, VariableId::drag_y1, y1);
        gml::script::set(editor, VariableId::drag_x2, x2);
        gml::script::set(editor, VariableId::drag_y2, y2);
        gml::script::set(editor, VariableId::inputCooldown, 0);
        objLevelEditor_LeftRelease(editor, nullptr);
        gml::script::set(editor, VariableId::room_tool, 0);
    }
    // The player's start and the vehicle, placed in the level mode.
    static void PlaceThePlayer(gml::GMLInstance* editor, double x, double y)
    {
        gml::script::set(editor, qwv2::catalogue::VariableId::mode, kLevelMode);
        gml::script::set(editor, qwv2::catalogue::VariableId::placingPlayer, 1);
        PressAt(editor, x, y);
    }
    static void PlaceTheVehicle(gml::GMLInstance* editor, double x, double y)
    {
        gml::script::set(editor, qwv2::catalogue::VariableId::mode, kLevelMode);
        gml::script::set(editor, qwv2::catalogue::VariableId::placingVehicle, 1);
        PressAt(editor, x, y);
    }
    // The editor started (with the crew), the walled room dragged in it and
    // the vehicle placed at the point; the editor, null when its room was
    // not entered.
    gml::GMLInstance* StartAWalledLevel(double carX, double carY)
    {
        gml::GMLInstance* editor = StartTheEditor();
        if (editor == nullptr) return nullptr;
        WallInRoom(editor, kRoomLeft, kRoomTop, kRoomRight, kRoomBottom);
        PlaceTheVehicle(editor, carX, carY);
        return editor;
    }
    // An enemy of the palette's faction and kind (its first weapon).
    static void PlaceAnEnemy(gml::GMLInstance* editor, double faction, double kind, double x, double y)
    {
        gml::script::set(editor, qwv2::catalogue::VariableId::mode, kEnemyMode);
        gml::script::set(editor, qwv2::catalogue::VariableId::faction, faction);
        gml::script::set(editor, qwv2::catalogue::VariableId::enemy_kind, kind);
        PressAt(editor, x, y);
    }
    // Ctrl+P: the floor exported, then the ticks through the level title
    // card into the play room; whether it was reached. `exported` runs right
    // after the export, still in the editor's room.
    bool PlayTheLevel(gml::GMLInstance* editor, const std::function<void()>& exported = {})
    {
        testplay_export(editor);
        if (exported) exported();
        const double playRoom = gml::script::get(editor, qwv2::catalogue::VariableId::testplay_room);
        if (!TickUntil([] { return Current() == kTitleCardRoom; }, 10)) return false;
        return TickUntil([&] { return Current() == playRoom; }, 1200);
    }
    // A key pressed for a tick and let go for one.
    void Tap(SDL_Scancode key)
    {
        Input()->OnSdlKeyDown(key, 0);
        Tick();
        Input()->OnSdlKeyUp(key, 0);
        Tick();
    }
    // Enter until the mask choice has closed (it takes keys only after a
    // short delay); whether it did.
    bool ChooseTheMask()
    {
        using qwv2::catalogue::ObjectId;
        for (int i = 0; i < 200 && gml::script::exists(ObjectId::objCharacterSelect); ++i) Tap(SDL_SCANCODE_RETURN);
        return !gml::script::exists(ObjectId::objCharacterSelect);
    }
    // The playable character once it has control (not the stand-in body the
    // car keeps until the character steps out); null when none gets it
    // within the limit.
    static gml::GMLInstance* InControl()
    {
        using qwv2::catalogue::ObjectId;
        for (gml::GMLInstance* p : Instances(ObjectId::objPlayerParent))
            if (gml::script::get(p, gml::script::Builtin::object_index) !=
                    qwv2::catalogue::ToIndex(ObjectId::objDeadBody) &&
                gml::script::get(p, qwv2::catalogue::VariableId::has_control) == 1)
                return p;
        return nullptr;
    }
    gml::GMLInstance* PlayerInControl(int limit = 600)
    {
        TickUntil([] { return InControl() != nullptr; }, limit);
        return InControl();
    }
    // Esc, then W up to the pause menu's last row, EJECT, and Enter: back in
    // the editor's room; the editor there, null when it was not reached.
    gml::GMLInstance* EjectToTheEditor()
    {
        using qwv2::catalogue::ObjectId;
        const int32_t pause = qwv2::catalogue::ToIndex(qwv2::catalogue::RoomId::rmPause);
        for (int i = 0; i < 100 && Current() != pause; ++i) Tap(SDL_SCANCODE_ESCAPE);
        if (!TickUntil([] { return gml::script::exists(ObjectId::objPauseMenu); }, 300)) return nullptr;
        // The menu slides in before it takes keys.
        for (int i = 0; i < 30; ++i) Tick();
        Tap(SDL_SCANCODE_W);
        Tap(SDL_SCANCODE_RETURN);
        if (!TickUntil([] { return Current() == kEditorRoom; }, 60)) return nullptr;
        Tick();
        return Editor();
    }
};

}  // namespace demoapp
