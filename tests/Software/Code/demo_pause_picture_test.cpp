// The pause of a demo level, entered in this process with the game's own
// handlers on the demo content after every loader stage (the start-up's
// room sizes included): Escape keeps the level's picture and opens the pause
// room, whose screen shows that picture scaled to the room. The room must
// cover the view that shows it, or the picture fills only part of the window.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "Software/Code/DemoLevel.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr int32_t kSpecialKindsRoom = 48;

class DemoPausePicture : public demolevel::DemoRoomTest<kSpecialKindsRoom> {
protected:
    static gml::GMLInstance* Controller() { return script::first_instance(ObjectId::objGameController); }
    static double Number(gml::GMLValue* (*get)(gml::GMLValue*, const gml::GMLValue*), double of)
    {
        script::Value result;
        get(result.out(), script::Value(of));
        return result.Number();
    }
};

TEST_F(DemoPausePicture, EscapeShowsTheKeptPictureOverTheWholeView)
{
    ASSERT_NE(Controller(), nullptr);
    // The level has faded in: the pause may open.
    ASSERT_TRUE(TickUntil([] { return script::get(Controller(), VariableId::fade_level) >= 180; }, 400));
    Input()->OnSdlKeyDown(SDL_SCANCODE_ESCAPE, 0);
    Tick();
    Input()->OnSdlKeyUp(SDL_SCANCODE_ESCAPE, 0);
    ASSERT_TRUE(TickUntil([] { return Current() == ToIndex(RoomId::rmPause); }, 5));
    gml::GMLInstance* screen = script::first_instance(ObjectId::objPauseScreen);
    ASSERT_NE(screen, nullptr);

    const double viewWidth = gml::room_array_number(gml::kViewWView, 0);
    const double viewHeight = gml::room_array_number(gml::kViewHView, 0);
    EXPECT_EQ(gml::value_number(&gml::room_width_global()), viewWidth);
    EXPECT_EQ(gml::value_number(&gml::room_height_global()), viewHeight);
    const double surface = script::get(screen, VariableId::paused_picture_surface);
    EXPECT_EQ(Number(gml::surface_get_width, surface), viewWidth);
    EXPECT_EQ(Number(gml::surface_get_height, surface), viewHeight);
    // The kept picture has the screen's base size, which the screen scales
    // onto the room.
    const double picture = script::global_number(GlobalSlot::pause_snapshot_sprite);
    EXPECT_EQ(Number(gml::sprite_get_width, picture), gml::graphics_base_width());
    EXPECT_EQ(Number(gml::sprite_get_height, picture), gml::graphics_base_height());
}

}  // namespace
