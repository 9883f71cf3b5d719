/*
 * Sets up the level select's starting state on its instance: the cards, the text colours, the
 * scrolls and timers, the surface for the text layer and the drifting figures. The step and draw
 * read these variables from their first run, so everything they rely on gets its value here.
 * Random starting values keep the pulse and the drifters from looking the same on each visit.
 */
#include "Software/Code/menus/level_select/LevelSelect.h"

#include "Software/Code/base/ClearedSurface.h"
#include "Software/Code/menus/level_select/ChapterList.h"
#include "Software/Code/menus/level_select/LevelSelectShared.h"
#include "catalogue/Globals.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using qwv2::level_select::room_height;
using qwv2::level_select::room_width;

// Has to match the number of drifters the backdrop loops over, since it reads the same tables by
// index.
constexpr int kDrifters = 4;

double random_below(double n)
{
    Value drawn;
    gml::random(drawn.get(), Value(n));
    return drawn.Number();
}

void set_element(gml::GMLInstance* self, VariableId table, int index, double value)
{
    gml::value_set_real(gml::value_element(slot(self, table), static_cast<uint32_t>(index)), value);
}

}  // namespace

// One surface pixel per room pixel, unlike the leaderboard's surface of twice that size; the draw
// puts it on screen at scale 1.
double level_select_new_surface() { return qwv2::new_cleared_surface(room_width(), room_height()); }

// The title colours are packed as red + green * 256 + blue * 65536, so title_colour_b with 255, 0
// and 128 comes to 8388863.
void objLevelSelect_Create(gml::GMLInstance* self, gml::GMLInstance* other)
{
    level_icon_frames_fill(self, other);
    set(self, VariableId::selected_chapter, 0);
    set(self, VariableId::sweep_timer, 0);
    // selected_chapter is 0 going into the build and set to 0 again after it, so the screen opens
    // on chapter 0 whatever the build leaves there.
    level_select_build_cards(self, other);
    set(self, VariableId::selected_chapter, 0);
    set(self, VariableId::title_switch, 0);

    set(self, VariableId::pulse_phase, random_below(1000));
    set(self, VariableId::stats_slide, 1);
    gml::value_set_string(gml::value_element(slot(self, VariableId::stats_labels), 0), TxString("HIGHSCORE: "));
    gml::value_set_string(gml::value_element(slot(self, VariableId::stats_labels), 1), TxString("BEST TIME: "));
    set(self, VariableId::title_colour_b, 255 + 0 * 256.0 + 128 * 65536.0);
    set(self, VariableId::title_colour_a, 0 + 255 * 256.0 + 210 * 65536.0);
    set(self, VariableId::back_scroll_a, 0);
    set(self, VariableId::back_scroll_b, 0);
    set(self, VariableId::strip_offset, 0);
    set(self, VariableId::panel_mode, 1);
    set(self, VariableId::title_progress, 0);
    set(self, VariableId::title_chapter, 0);
    set(self, VariableId::render_surface, level_select_new_surface());
    set(self, VariableId::select_state, 0);
    set(self, VariableId::card_spread, 0);
    // The figures start a quarter of the room apart, at 0, 0.25, 0.5 and 0.75 of its width, so
    // they do not arrive in a bunch. Height and speed use the same ranges as when the backdrop
    // brings a figure back in.
    for (int i = 0; i < kDrifters; ++i) {
        set_element(self, VariableId::drift_angle, i, random_below(360));
        set_element(self, VariableId::drift_x, i, room_width() * 0.25 * i);
        set_element(self, VariableId::drift_y, i, room_height() - random_below(32));
        set_element(self, VariableId::drift_frame, i, static_cast<int>(random_below(3)));
        set_element(self, VariableId::drift_speed, i, 0.5 - random_below(0.1));
    }
    set(self, VariableId::start_mode, 1);
    set(self, VariableId::line_phase, 0);
    set(self, VariableId::closing, 0);
}
