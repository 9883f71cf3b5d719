/*
 * Counts the fades inside the draw event, so their pace is in drawn frames. One value, black_fade,
 * serves both directions: it falls while closing is 0 and otherwise climbs from wherever it
 * stands, so closing during the fade-in causes no jump. The room changes only once the screen is
 * fully black.
 */
#include "Software/Code/menus/level_select/MenuFadeOverlay.h"

#include "Software/Code/menus/level_select/LevelSelectShared.h"
#include "Software/Code/state/ProgressServices.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"

#include <algorithm>

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::level_select::room_height;
using qwv2::level_select::room_width;

void cover(double colour, double alpha)
{
    // Nothing is drawn at zero, which is the usual case once the fade-in is over.
    if (alpha <= 0) return;
    gml::draw_set_alpha(Value(alpha));
    gml::draw_rectangle_colour(Value(-8), Value(-8), Value(room_width() + 8), Value(room_height() + 8), Value(colour),
                               Value(colour), Value(colour), Value(colour), Value(0));
    // Draw alpha is shared state; left lowered, it would make later drawing translucent.
    gml::draw_set_alpha(Value(1));
}

void leave(gml::GMLInstance* self)
{
    Value result;
    if (get(self, VariableId::leave_to_start) == 1) {
        gml::room_goto(result.get(), Value(0));
        return;
    }
    music_change_track(self, self, global(GlobalSlot::scene_music_file));
    gml::room_goto(result.get(), global(GlobalSlot::scene_first_room));
}

}  // namespace

void objMenuFadeOverlay_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::closing, 0);
    set(self, VariableId::white_fade, 1);
    set(self, VariableId::black_fade, 1);
    set(self, VariableId::leave_to_start, 0);
    set(self, VariableId::enter_flash, 0);
}

void objMenuFadeOverlay_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    // Black clears in about 40 frames at 0.025 each, while white_fade takes about 100.
    if (get(self, VariableId::closing) == 0) {
        set(self, VariableId::white_fade, std::max(0.0, get(self, VariableId::white_fade) - 0.01));
        set(self, VariableId::black_fade, std::max(0.0, get(self, VariableId::black_fade) - 0.025));
        cover(0, get(self, VariableId::black_fade));
        const double flash = get(self, VariableId::enter_flash);
        if (flash > 0) {
            // Additive blending makes the flash brighten the picture instead of covering it. A
            // flash of 1 lasts about 20 frames.
            gml::draw_set_blend_mode(Value(1));
            cover(0xFFFFFF, flash);
            gml::draw_set_blend_mode(Value(0));
            set(self, VariableId::enter_flash, std::max(0.0, flash - 0.05));
        }
        return;
    }
    const double black = get(self, VariableId::black_fade);
    // From 0 this takes about 50 frames. The frame that reaches 1 still returns, so leaving
    // happens on the next one.
    if (black < 1) {
        set(self, VariableId::black_fade, std::min(1.0, black + 0.02));
        cover(0, get(self, VariableId::black_fade));
        return;
    }
    cover(0, 1);
    leave(self);
}
