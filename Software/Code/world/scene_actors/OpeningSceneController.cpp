/*
 * Runs a title scene on a step counter and a fade level, and passes Create and Step to the scene
 * visitor when the object stands in another room. Create works out the destination; Step counts
 * time, then lowers fade_level and changes room; Draw paints the text, the fade overlay and the
 * grain. transition_pending links them: Step sets it when time is up, Skip sets it on a press, and
 * from the next step on Step fades out.
 */
#include "Software/Code/world/scene_actors/OpeningSceneController.h"

#include "Software/Code/menus/startup/ScreenGrain.h"
#include "Software/Code/world/scene_actors/SceneVisitor.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/events/DefaultDraw.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::FontId;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using qwv2::level_objects::kOpeningSceneSteps;

constexpr const char* kSceneTitle = "QUILLWAVE 2";
constexpr const char* kSceneSubtitle = "S E C O N D   T I D E";
// The fade overlay's level runs from 0 (black) to 180 (clear): up by 3 a
// frame (a second), down by 6 a step once the scene ends (half a second).
constexpr double kFadeInStep = 3;
constexpr double kFadeOutStep = 6;
constexpr double kFadeOutSteps = 180 / kFadeOutStep;
constexpr double kTitleScale = 3;
constexpr double kSubtitleScale = 2;
constexpr double kCentred = 1;

// Object 166 stands in other rooms as a scene figure; the scene is room 7's.
bool in_scene_room() { return gml::room_global() == ToIndex(RoomId::room_7); }

double room_width() { return gml::value_number(&gml::room_width_global()); }
double room_height() { return gml::value_number(&gml::room_height_global()); }

// The room the scene leads to, as the create found it.
double scene_destination()
{
    const double menu = ToIndex(RoomId::rmMenuHome);
    const double scene = ToIndex(RoomId::room_7);
    // The level room counts when the story began with this scene. Zero or a negative value gives
    // the menu, and so does the scene's own room, which would otherwise lead the scene back into
    // itself.
    if (gml::value_number(gml::value_scalar(global(GlobalSlot::scene_first_room))) != scene) return menu;
    const double level = gml::value_number(gml::value_scalar(global(GlobalSlot::level_room)));
    return level > 0 && level != scene ? level : menu;
}

// Centring relies on the caller having set the centred alignment first; the x given here is just
// the middle of the room.
void scene_text(double y, const char* text, FontId font, double scale, double colour)
{
    gml::draw_set_font(Value(ToIndex(font)));
    gml::draw_set_colour(Value(colour));
    gml::draw_text_transformed(Value(room_width() / 2), Value(y), Value(text), Value(scale), Value(scale), Value(0));
}

}  // namespace

void objOpeningSceneController_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    // The scene's variables are not set here in other rooms, so Step and Skip make the same room
    // test before they touch them.
    if (!in_scene_room()) {
        scene_visitor_create(self, other);
        return;
    }
    set(self, VariableId::timer, 0);
    set(self, VariableId::fade_level, 0);
    set(self, VariableId::transition_pending, 0);
    set(self, VariableId::destination_room, scene_destination());
}

void objOpeningSceneController_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    if (!in_scene_room()) {
        scene_visitor_step(self, other);
        return;
    }
    Value ignored;
    if (global_number(GlobalSlot::startup_screen_done) == 1) {
        set_global(GlobalSlot::startup_screen_done, 0);
        gml::room_goto(ignored.out(), Value(ToIndex(RoomId::rmMenuHome)));
        return;
    }
    set(self, VariableId::timer, get(self, VariableId::timer) + 1);
    if (get(self, VariableId::transition_pending) != 1) {
        // 180 / 6 gives 30 fade-out steps, so out of 300 the fade-out is due when the timer
        // reaches 270.
        if (get(self, VariableId::timer) >= kOpeningSceneSteps - kFadeOutSteps)
            set(self, VariableId::transition_pending, 1);
        return;
    }
    const double fade = get(self, VariableId::fade_level);
    // The fade-out starts from whatever level the fade-in had reached: from 63 it takes 11 steps
    // and ends at -3, which is why the test is for above 0 and not for exactly 0.
    if (fade > 0) {
        set(self, VariableId::fade_level, fade - kFadeOutStep);
        return;
    }
    gml::room_goto(ignored.out(), Value(get(self, VariableId::destination_room)));
}

void objOpeningSceneController_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!in_scene_room()) {
        gml::instance_default_draw(self);
        return;
    }
    if (global_number(GlobalSlot::startup_screen_done) == 1) return;
    // Alignment and colour are shared drawing state, so they are put back after the text for
    // whatever draws next.
    gml::draw_set_halign(Value(kCentred));
    gml::draw_set_valign(Value(kCentred));
    const double h = room_height();
    scene_text(h * 0.45, kSceneTitle, FontId::fntTitleName, kTitleScale, kWhite);
    scene_text(h * 0.58, kSceneSubtitle, FontId::fntTitleSubtitle, kSubtitleScale, kAqua);
    gml::draw_set_halign(Value(0));
    gml::draw_set_valign(Value(0));
    gml::draw_set_colour(Value(kWhite));
    // Drawn after the text so that the overlay darkens it; the grain then goes over both.
    screen_fade_draw(self, kFadeInStep, 0);
    screen_grain_draw(self);
}

// A press during the fade-out sets the flag to 1 again and changes nothing.
void objOpeningSceneController_Skip(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!in_scene_room()) return;
    set(self, VariableId::transition_pending, 1);
}
