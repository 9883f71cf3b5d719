// The leaderboard screen's draw: the level select's backdrop, the list the
// step painted (at half size, outlined), one mask icon per entry, the
// loading indicator while an answer is awaited, and the board change flash.
#include <cstdint>

#include "Software/Code/menus/level_select/LeaderboardScreen.h"
#include "Software/Code/menus/level_select/LevelSelectBackdrop.h"
#include "Software/Code/menus/level_select/LevelSelectShared.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::level_select;

constexpr double kMaskSprite = 3899;
constexpr double kSpinnerSprite = 4060;
constexpr int kMaskRows = 10;

void board_masks(gml::GMLInstance* self)
{
    const double W = room_width();
    set(self, VariableId::row_index, 0);
    // row_index moves on only after a drawn entry. Once it reaches lb_count the remaining passes
    // do nothing, so three entries give three icons and an empty list none.
    for (int pass = 0; pass < kMaskRows; ++pass) {
        const double row = get(self, VariableId::row_index);
        if (!(row < get(self, VariableId::lb_count))) continue;
        set(self, VariableId::row_colour, kWhite);
        // The entry's value in lb_details picks the frame. Rows are 12 apart, so row 0 lies at 37
        // and row 9 at 145.
        gml::draw_sprite_ext(Value(kMaskSprite),
                             Value(gml::value_number(gml::value_element_get(slot(self, VariableId::lb_details),
                                                                            static_cast<uint32_t>(row)))),
                             Value(W - 42), Value(37 + 12 * row), Value(1), Value(1), Value(0), Value(kWhite),
                             Value(1));
        set(self, VariableId::row_index, row + 1);
    }
}

}  // namespace

void objLeaderboardScreen_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double mode = global_number(GlobalSlot::hard_mode);
    select_backdrop_colours(self, mode);
    select_backdrop_draw(self, mode);
    // Half scale brings the surface, made at twice the room size, back to exactly the room.
    gml::draw_surface_outlined(slot(self, VariableId::render_surface), Value(0), Value(0), Value(0.5), Value(0.5),
                               Value(0), Value(kWhite), Value(1), Value(kBlack), Value(0), Value(1));
    const bool waiting = get(self, VariableId::lb_waiting) == 1;
    // While an answer is awaited the icons stay hidden, so the previous board's entries do not
    // show beside the indicator.
    if (get(self, VariableId::lb_waiting) == 0 && get(self, VariableId::cloud_sync_state) == 1) board_masks(self);
    if (waiting) {
        // The frame grows by 0.25 a draw, so the picture changes every fourth draw.
        gml::draw_sprite(Value(kSpinnerSprite), Value(get(self, VariableId::spinner_frame)), Value(room_width() / 2),
                         Value(room_height() / 2));
        set(self, VariableId::spinner_frame, get(self, VariableId::spinner_frame) + 15.0 / 60);
    }
    const double flash = get(self, VariableId::enter_flash);
    // Drawn last so that it covers everything. Added light goes from white at 1 down to black,
    // which adds nothing; at 0.05 a draw it fades in about twenty draws.
    if (flash > 0) {
        gml::draw_set_blend_mode(Value(static_cast<double>(gml::bm_add)));
        set_colour(merge_colour(kBlack, kWhite, flash));
        gml::draw_rectangle(Value(-10), Value(-10), Value(room_width() + 10), Value(room_height() + 10), Value(0));
        // Without this, whatever is drawn next would be added to the picture as well.
        gml::draw_set_blend_mode(Value(static_cast<double>(gml::bm_normal)));
        set(self, VariableId::enter_flash, flash - 0.05);
    }
}
