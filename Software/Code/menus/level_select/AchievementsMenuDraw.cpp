// The achievement list's draw: the layers the options and controls menus
// share (gradient, glows, backdrop picture, drifters, white fade-in, bars
// and the rendered list with its outline), then each visible row's icon and
// unlock mark, then the entry flash and the black fade.
#include "Software/Code/menus/level_select/AchievementsMenu.h"

#include "Software/Code/kit/menus/MenuBackdrop.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kListIconSprite = ToIndex(SpriteId::sprAchievementIcon);
constexpr double kListMarkSprite = ToIndex(SpriteId::sprAchievementIcon3891);
constexpr int kDrawnRows = 9;

double list_flag_at(int row)
{
    return gml::value_number(gml::value_element_get(global(GlobalSlot::achievement_flags), static_cast<uint32_t>(row)));
}

void unlock_mark(double frame, double x, double y, double colour)
{
    gml::draw_sprite_ext(Value(kListMarkSprite), Value(frame), Value(x), Value(y), Value(1), Value(1), Value(0),
                         Value(colour), Value(1));
}

// Held rows: white icons that sway, the frame-1 mark and its pulsing
// overlay; locked rows: a still dark grey icon and the frame-0 mark. An
// unlocked row 0 runs through every icon frame.
void row_icons(gml::GMLInstance* self, double W)
{
    const double p = get(self, VariableId::options_wobble_phase);
    const double top = get(self, VariableId::top_row);
    set(self, VariableId::loop_index, top);
    for (int k = 0; k < kDrawnRows; ++k) {
        const int r = static_cast<int>(get(self, VariableId::loop_index));
        const double f = list_flag_at(r);
        const double y = (r - top) * 24 + 28;
        set(self, VariableId::row_icon_frame, r == 0 && f == 1 ? p * -0.125 : r);
        set(self, VariableId::row_colour, f > 0 ? kWhite : kDkGray);
        const double colour = get(self, VariableId::row_colour);
        gml::draw_sprite_ext(Value(kListIconSprite), Value(get(self, VariableId::row_icon_frame)),
                             Value(38 + 3 * cosd(p + (r - top) * 30 + 30) * f), Value(y), Value(1), Value(1), Value(0),
                             Value(colour), Value(1));
        unlock_mark(f, W - 34, y, colour);
        if (f > 0)
            unlock_mark(
                2, W - 34, y,
                merge_colour(kAqua, merge_colour(kFuchsia, kRed, 0.25), 0.5 * cosd(p * 0.25 + (r - top) * 30) + 0.5));
        set(self, VariableId::loop_index, r + 1);
    }
}

}  // namespace

void objAchievementsMenu_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    menu_backdrop_draw(self);
    row_icons(self, gml::value_number(&gml::room_width_global()));
    menu_transition_draw(self);
}
