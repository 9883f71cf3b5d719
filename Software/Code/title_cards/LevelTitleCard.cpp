/*
 * Paints a title into an off-screen surface once a step and, in the draw event, lays that surface
 * over a slowly changing gradient under a black cover that opens and later closes. Create sets the
 * state and the surface, Step grows the title and repaints it, and Draw advances both the colour
 * phase and the fade, so those two run on drawn frames and not on steps. The leaving variable
 * turns the fade round: at 0 the cover opens, at 1 it closes and Draw then changes the room. The
 * surface belongs to the instance from Create until the Room End handler frees it.
 */
#include "Software/Code/title_cards/LevelTitleCard.h"

#include "Software/Code/app/ClearedSurface.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// Counted from Create, so the opening fade uses up part of it: with one draw a step the fade takes
// 36 of the 240 steps and leaves 204 with the card fully visible.
constexpr int kHoldSteps = 240;
// Amount added to or taken from fade_angle on each draw. The angle runs between 0 and 180, so one
// fade lasts 180 / 5 = 36 draws; a step that does not divide 180 would carry the angle past its
// end and the cover outside 0 to 1.
constexpr double kFadeStep = 5;
constexpr double kNumberFont = 73;
constexpr double kTitleFont = 72;
// Colours are in GameMaker's 0xBBGGRR order, blue first: 0x808000 is half blue and half green with
// no red. The other colour numbers here read the same way, so 0x00FFFF is yellow and 0xFFFF00 is
// cyan.
constexpr double kTeal = 0x808000;
constexpr double kDarkGrey = 0x404040;

// The size is read from the runtime's room variable at each call and not kept, so the layout
// follows the room that is current when it is painted.
double room_width() { return gml::value_number(&gml::room_width_global()); }
double room_height() { return gml::value_number(&gml::room_height_global()); }

// Makes a surface as large as the room, so room coordinates can be used unchanged when painting
// into it. The caller takes over the handle and has to store it where the Room End handler can
// free it.
double new_surface() { return qwv2::new_cleared_surface(room_width(), room_height()); }

// Turns a phase in degrees into a blend weight from 0 to 1: 0 degrees gives 1, 90 gives 0.5 and
// 180 gives 0.
double wave(double phase) { return 0.5 * cosd(phase) + 0.5; }

// Repaints the whole title from the current ramp and phase, so nothing depends on what the surface
// held before. It changes neither variable: Step raises the ramp and Draw moves the phase. Font,
// colour and alignment stay as it last set them when it returns.
void paint_title(gml::GMLInstance* self)
{
    Value live;
    // A surface lives in video memory and the platform may drop it, for example when the display
    // is reset. The handle is therefore tested before every use as a target and a new surface is
    // made when the old one is gone.
    gml::surface_exists(live.get(), slot(self, VariableId::title_surface));
    if (live.Number() <= 0) set(self, VariableId::title_surface, new_surface());
    gml::surface_set_target(slot(self, VariableId::title_surface));
    // Clearing to alpha 0 removes the last step's title and leaves the rest of the surface
    // transparent, so the background shows around the letters. Without it the growing layers would
    // pile up over their earlier positions.
    gml::draw_clear_alpha(Value(0), Value(0));
    // Alignment 1 is centre horizontally and middle vertically, so the positions below are the
    // middle of each text and scaling grows it evenly to all sides.
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(1));
    const double phase = get(self, VariableId::wave_phase);
    gml::draw_set_font(Value(kNumberFont));
    // The phase grows by 4 a draw and is scaled by 0.3, which makes 1.2 degrees a draw, so the
    // colour returns to its start after 300 draws. At phase 0 the weight is 1 and the second
    // colour is shown.
    gml::draw_set_colour(Value(merge_colour(0x00FFFF, 0x40A0FF, wave(phase * 0.3))));
    gml::draw_text(Value(room_width() / 2), Value(room_height() / 3.5), global(GlobalSlot::scene_number_text));
    gml::draw_set_font(Value(kTitleFont));
    // The cast cuts the fraction off, so a ramp of 0.55 gives 5 layers and a full ramp of 2 gives
    // 20. As 0.1 has no exact binary form, the product can fall just under a whole number and show
    // one layer fewer for that step.
    const int layers = static_cast<int>(get(self, VariableId::title_ramp) * 10);
    // The layers go from the farthest to the nearest, each over the last, which gives the letters
    // their depth. With a ramp below 0.1 there are none and only the face below is drawn.
    for (int layer = 0; layer < layers; ++layer) {
        gml::draw_set_colour(Value(merge_colour(0xFF00FF, 0xFFFF00, layer * 0.05)));
        // With 20 layers, layer 0 is drawn at scale 0.8 and 5 pixels right and down of the centre,
        // and layer 19 at scale 0.895 and 0.25 pixels off it. The colour weight runs from 0 to
        // 0.95 over the same layers.
        const double scale = 0.8 + 0.005 * layer;
        const double depth = (layers - layer) * 0.25;
        gml::draw_text_transformed(Value(room_width() / 2 + depth), Value(room_height() / 2 + depth),
                                   global(GlobalSlot::scene_title), Value(scale), Value(scale), Value(0));
    }
    // The face comes last so that it covers the layers. It continues their series at offset 0 and
    // the next scale, 0.8 + 0.005 * 20 = 0.9 when the ramp is full, and shades from white at the
    // top to cyan at the bottom.
    gml::draw_text_transformed_colour(Value(room_width() / 2), Value(room_height() / 2),
                                      global(GlobalSlot::scene_title), Value(0.8 + 0.005 * layers),
                                      Value(0.8 + 0.005 * layers), Value(0), Value(0xFFFFFF), Value(0xFFFFFF),
                                      Value(0xFFFF00), Value(0xFFFF00), Value(1));
    // Later drawing would go on into the title surface without this reset, so every path through
    // the painting has to reach it.
    gml::surface_reset_target();
}

}  // namespace

// Chooses the room for the end of the closing fade. The global is tested first because changing to
// a room that does not exist is an error in GameMaker; an index that names no room gives room 0.
double level_title_card_next_room()
{
    Value exists;
    gml::room_exists(exists.get(), global(GlobalSlot::current_level_room));
    return exists.Number() > 0 ? global_number(GlobalSlot::current_level_room) : 0;
}

// Every variable that Step and Draw read gets its start value here. With leaving 0 and fade_angle
// 0 the first draw is almost black and begins to open.
void objLevelTitleCard_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::title_surface, new_surface());
    set(self, VariableId::title_ramp, 0);
    set(self, VariableId::wave_phase, 0);
    set(self, VariableId::fade_angle, 0);
    set(self, VariableId::leaving, 0);
    set(self, VariableId::drips_enabled, 0);
    // Alarm 0 ends the hold. The event table binds it to the shared set_flag_handler, so this file
    // has no alarm handler of its own; the closing fade in Draw waits for leaving to be 1.
    gml::instance_alarm_set_steps(self->alarms, 0, kHoldSteps);
}

// The title is painted here and only copied to the screen in Draw, so the switch of render target
// never happens in the middle of drawing the frame.
void objLevelTitleCard_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The ramp climbs from 0 to about 2 in 20 steps and then stays there. The painting goes on
    // afterwards, because the scene number keeps changing colour and a lost surface has to be
    // restored.
    if (get(self, VariableId::title_ramp) < 2)
        set(self, VariableId::title_ramp, get(self, VariableId::title_ramp) + 0.1);
    paint_title(self);
}

// Draws from back to front: gradient, light band, title surface and last the black cover, which
// has to lie over all the others. It also moves the card's state on, so it must run once a frame
// for the speeds to hold.
void objLevelTitleCard_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double phase = get(self, VariableId::wave_phase);
    // The bottom weight swings between 0.51 and 0.99, so the lower edge is always more teal than
    // white. The top weight swings between 0 and 0.3, so the upper edge stays near black. Their
    // cycles last 180 and 360 draws, which keeps the two from moving together.
    const double a1 = 0.24 * cosd(phase * 0.5) + 0.75;
    const double a3 = 0.15 * cosd(phase * 0.25 + 45) + 0.15;
    const double top = merge_colour(0, kDarkGrey, a3);
    const double bottom = merge_colour(0xFFFFFF, kTeal, a1);
    // The corner colours go round from the top left, so two tops followed by two bottoms make a
    // vertical gradient. The 20 pixels beyond each side keep the edges out of sight, and the final
    // 0 asks for a filled rectangle.
    gml::draw_rectangle_colour(Value(-20), Value(-20), Value(room_width() + 20), Value(room_height() + 20), Value(top),
                               Value(top), Value(bottom), Value(bottom), Value(0));
    // Blend mode 1 is additive. The band starts grey at half the room's height and falls to black
    // 32 pixels lower, where it adds nothing, so it brightens the background and fades out with no
    // lower edge.
    gml::draw_set_blend_mode(Value(1));
    gml::draw_rectangle_colour(Value(-10), Value(room_height() / 2), Value(room_width() + 10),
                               Value(room_height() / 2 + 32), Value(0x808080), Value(0x808080), Value(0), Value(0),
                               Value(0));
    // The blend mode is shared by all drawing, so normal blending has to return before the title
    // is drawn, or the title and everything after it would be added to the picture.
    gml::draw_set_blend_mode(Value(0));
    set(self, VariableId::wave_phase, phase + 4);
    gml::draw_surface_outlined(slot(self, VariableId::title_surface), Value(0), Value(0), Value(1), Value(1), Value(0),
                               Value(0xFFFFFF), Value(1), Value(0), Value(0), Value(1));

    // Fades: the screen opens from black and closes to black, then moves on.
    const double fade = get(self, VariableId::fade_angle);
    // Stays 0 while the card is simply held, that is with leaving 0 and the angle at 180, and the
    // cover is then not drawn at all.
    double cover = 0;
    if (get(self, VariableId::leaving) == 0 && fade < 180) {
        set(self, VariableId::fade_angle, fade + kFadeStep);
        // The new angle is used at once: the first draw takes it from 0 to 5 and covers 1 - 5 /
        // 180, about 0.97, and the 36th takes it from 175 to 180 and covers nothing.
        cover = 1 - (fade + kFadeStep) / 180;
    } else if (get(self, VariableId::leaving) == 1 && fade > 0) {
        set(self, VariableId::fade_angle, fade - kFadeStep);
        // Closing runs the same angle back, from 180 to 175 with a cover of about 0.03, down to 0
        // with a cover of 1. If leaving is set before the opening is done, closing starts from the
        // angle reached, so the cover does not jump.
        cover = 1 - (fade - kFadeStep) / 180;
    } else if (get(self, VariableId::leaving) == 1) {
        // Reached on the draw after the angle has come down to 0, so the fully black frame has
        // been shown before the room changes. GameMaker changes the room after the running event,
        // hence the cover of 1 that keeps this frame black too.
        Value result;
        gml::room_goto(result.get(), Value(level_title_card_next_room()));
        cover = 1;
    }
    if (cover > 0) {
        gml::draw_set_alpha(Value(cover));
        gml::draw_rectangle_colour(Value(-20), Value(-20), Value(room_width() + 20), Value(room_height() + 20),
                                   Value(0), Value(0), Value(0), Value(0), Value(0));
        // The alpha is shared drawing state; left at the cover's value it would make whatever is
        // drawn next partly transparent.
        gml::draw_set_alpha(Value(1));
    }
}

// Surfaces are not released together with the instance that holds their handle, so the title
// surface would stay allocated after each card without this.
void objLevelTitleCard_RoomEnd(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_free(slot(self, VariableId::title_surface));
}
