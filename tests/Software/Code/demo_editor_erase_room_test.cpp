// The editor's right button on the demo content, in this process with the
// game's own handlers: what the left button places in the editor's room (a
// piece of every wall kind of the palette, enemies, an item, the player and
// the scene start) is found under the pointer and goes under a held right
// button, a right press takes an enemy, and what lies elsewhere stays.
#include <gtest/gtest.h>

#include <string>

#include "Software/Code/DemoEditorRoom.h"
#include "Software/Code/editor/level_editor/EditorTables.h"
#include "Software/Code/editor/level_editor/LevelEditorErase.h"
#include "Software/Code/editor/level_editor/LevelEditorPress.h"
#include "Software/Code/editor/level_editor/LevelEditorRelease.h"
#include "Software/Code/editor/tools/EditorModes.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demo_editor_erase_room_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

constexpr double kBuildMode = 0;
constexpr double kItemsMode = 1;
constexpr double kEnemyMode = 2;
constexpr double kLevelMode = 4;

class DemoEditorErase : public demoapp::DemoEditorRoom {
protected:
    void Enter()
    {
        ASSERT_TRUE(StartInRoom(kEditorRoom)) << "the editor's room was entered";
        editor_ = script::first_instance(ObjectId::objLevelEditor);
        ASSERT_NE(editor_, nullptr);
        script::set_global(GlobalSlot::level_character, 1);
    }
    void Mode(double mode)
    {
        script::set(editor_, VariableId::mode, mode);
        editor_select_mode(editor_);
    }
    void Pointer(double x, double y)
    {
        gml::InputManager::Instance()->SetMouseGlobals(x, y);
        script::set(editor_, VariableId::inputCooldown, 0);
    }
    void LeftClick(double x, double y)
    {
        Pointer(x, y);
        objLevelEditor_LeftPressed(editor_, nullptr);
        objLevelEditor_LeftHeld(editor_, nullptr);
        objLevelEditor_LeftRelease(editor_, nullptr);
    }
    // The right button held for a step at the point, as the first step of a
    // press runs it: the press, then the hold.
    void RightClick(double x, double y, bool held = true)
    {
        Pointer(x, y);
        objLevelEditor_RightPressed(editor_, nullptr);
        if (held) objLevelEditor_RightHeld(editor_, nullptr);
    }
    // The one live instance of the object standing at the point, or null.
    template <class Object>
    static gml::GMLInstance* At(Object object, double x, double y)
    {
        gml::GMLInstance* found = nullptr;
        script::with_object(object, [&](gml::GMLInstance* i) {
            if (!i->queuedForDestroy && X(i) == x && Y(i) == y) found = i;
        });
        return found;
    }
    gml::GMLInstance* editor_ = nullptr;
};

TEST_F(DemoEditorErase, AHeldRightButtonTakesTheWallPieceOfEveryKindUnderThePointer)
{
    Enter();
    Mode(kBuildMode);
    script::set(editor_, VariableId::wallTool, 1);
    const auto palette = qwv2::editor::wall_palette();
    for (size_t kind = 0; kind < palette.size(); ++kind) {
        SCOPED_TRACE("wall kind " + std::to_string(kind));
        const double cellX = 64 + 96 * static_cast<double>(kind % 8), cellY = 64 + 96 * static_cast<double>(kind / 8);
        script::set(editor_, VariableId::wall_kind, static_cast<double>(kind));
        LeftClick(cellX + 8, cellY + 8);
        gml::GMLInstance* piece = nullptr;
        script::with_object(palette[kind].object, [&](gml::GMLInstance* i) {
            if (!i->queuedForDestroy && X(i) >= cellX && X(i) < cellX + 32 && Y(i) >= cellY && Y(i) < cellY + 32)
                piece = i;
        });
        ASSERT_NE(piece, nullptr) << "a piece of the kind was placed";
        // The middle of the picture the piece is drawn with.
        const gml::SpriteRecord* picture = gml::ResourceDatabase::Instance()->GetSpriteRecord(
            static_cast<int32_t>(script::get(piece, Builtin::sprite_index)));
        ASSERT_NE(picture, nullptr) << "it is drawn with a sprite";
        const double midX = X(piece) - picture->xOrigin + picture->width / 2;
        const double midY = Y(piece) - picture->yOrigin + picture->height / 2;
        RightClick(midX + 48, midY + 48);
        EXPECT_FALSE(piece->queuedForDestroy) << "a piece away from the pointer stays";
        RightClick(midX, midY);
        EXPECT_TRUE(piece->queuedForDestroy) << "the piece under the pointer goes";
    }
}

TEST_F(DemoEditorErase, TheRightButtonTakesTheMarkerUnderThePointerInItsMode)
{
    Enter();
    struct Case {
        const char* what;
        double mode;
        VariableId arm;  // the flag that arms the placement, or none
        ObjectId marker;
        double x, y;
        bool held;
    };
    const Case cases[] = {
        {"an enemy, held", kEnemyMode, VariableId::mode, ObjectId::objEditorEnemyMarker, 200, 200, true},
        {"an enemy, pressed", kEnemyMode, VariableId::mode, ObjectId::objEditorEnemyMarker, 300, 200, false},
        {"an item", kItemsMode, VariableId::mode, ObjectId::objEditorObjectMarker, 400, 200, true},
        {"the player", kLevelMode, VariableId::placingPlayer, ObjectId::objEditorPlayerMarker, 200, 400, true},
        {"the scene start", kLevelMode, VariableId::placingVehicle, ObjectId::objEditorStartMarker, 400, 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mode(c.mode);
        if (c.arm != VariableId::mode) script::set(editor_, c.arm, 1);
        Pointer(c.x, c.y);
        objLevelEditor_LeftPressed(editor_, nullptr);
        gml::GMLInstance* marker = At(c.marker, c.x, c.y);
        ASSERT_NE(marker, nullptr) << "the marker was placed";
        ASSERT_GT(script::get(marker, Builtin::sprite_index), 0) << "it shows what it stands for";
        RightClick(c.x + 40, c.y, c.held);
        EXPECT_FALSE(marker->queuedForDestroy) << "a marker away from the pointer stays";
        RightClick(c.x, c.y, c.held);
        EXPECT_TRUE(marker->queuedForDestroy) << "the marker under the pointer goes";
    }
}

}  // namespace demo_editor_erase_room_test
