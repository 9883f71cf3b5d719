/*
 * Lets notice instances take turns through one global counter: the begin step zeroes
 * names_display_count, each draw raises it, and a waiting instance that finds it at 1 drops its
 * waiting flag. The end step leaves waiting notices alone and otherwise moves slide_offset and
 * hold_timer through the slide in, the hold and the slide out. The draw turns those values into
 * port pixels under a projection of its own. The create has to run first, since it fills the
 * titles and starting values the other events read.
 */
#include "Software/Code/menus/level_select/AchievementNamesDisplay.h"

#include "Software/Code/menus/level_select/AchievementListTable.h"

#include <cmath>

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/graphics/BlendModes.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// How far right of its resting place a notice starts and ends; at 8 a step the slide takes 160 / 8
// = 20 end steps each way.
constexpr double kNoticeOut = 160;
constexpr double kNoticeSlideStep = 8;
constexpr double kNoticeHoldSteps = 100;
constexpr double kNoticeFont = ToIndex(FontId::font_78);
constexpr double kNoticeIconSprite = ToIndex(SpriteId::sprAchievementIcon);
constexpr double kNoticeFirstShown = 24;

double notice_port(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }

void notice_projection(double x, double y, double width, double height, double angle)
{
    gml::d3d_set_projection_ortho(Value(x), Value(y), Value(width), Value(height), Value(angle));
}

}  // namespace

void objAchievementNamesDisplay_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    GMLValue* titles = slot(self, VariableId::achievement_titles);
    for (int n = 0; n < qwv2::kAchievementCount; ++n)
        gml::value_set_string(gml::value_element(titles, static_cast<uint32_t>(n)), TxString(achievement_title(n)));
    set(self, VariableId::achievement_shown, std::floor(gml::random_real(kNoticeFirstShown)));
    set(self, VariableId::slide_offset, kNoticeOut);
    set(self, VariableId::appearing, 1);
    set(self, VariableId::hold_timer, kNoticeHoldSteps);
    set(self, VariableId::y_offset, 0);
    // The count includes this instance, so 1 means no other notice exists and it can start at
    // once.
    Value count;
    gml::instance_number(count.get(), Value(ToIndex(ObjectId::objAchievementNamesDisplay)));
    set(self, VariableId::waiting, count.Number() > 1 ? 1 : 0);
    set_global(GlobalSlot::names_display_count, 0);
}

void objAchievementNamesDisplay_BeginStep(gml::GMLInstance*, gml::GMLInstance*)
{
    set_global(GlobalSlot::names_display_count, 0);
}

void objAchievementNamesDisplay_EndStep(gml::GMLInstance* self, gml::GMLInstance*)
{
    // A waiting notice keeps its offset of 160 and its full hold time until its draw clears the
    // flag.
    if (get(self, VariableId::waiting) != 0) return;
    const double offset = get(self, VariableId::slide_offset);
    // In order: 20 steps bring the offset to 0, 100 use up the hold, one clears appearing, 20 go
    // back out to 160 and the next destroys the instance, 142 in all.
    if (get(self, VariableId::appearing) == 1) {
        if (offset > 0) set(self, VariableId::slide_offset, offset - kNoticeSlideStep);
        else if (get(self, VariableId::hold_timer) > 0)
            set(self, VariableId::hold_timer, get(self, VariableId::hold_timer) - 1);
        else set(self, VariableId::appearing, 0);
        return;
    }
    if (offset < kNoticeOut) set(self, VariableId::slide_offset, offset + kNoticeSlideStep);
    else gml::instance_destroy(self);
}

void objAchievementNamesDisplay_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    set_global(GlobalSlot::names_display_count, global_number(GlobalSlot::names_display_count) + 1);
    const double W = notice_port(gml::kViewWPort), H = notice_port(gml::kViewHPort);
    notice_projection(0, 0, W, H, 0);
    if (get(self, VariableId::waiting) != 0) {
        // The first notice drawn in a frame is the one whose turn it is.
        if (global_number(GlobalSlot::names_display_count) == 1) set(self, VariableId::waiting, 0);
        // Nothing is drawn even in the frame that clears the flag; an end step then moves the
        // offset to 152 before the notice is first drawn.
        return;
    }
    const double s = get(self, VariableId::slide_offset), d = get(self, VariableId::y_offset);
    const GMLValue* title =
        gml::value_element_get(slot(self, VariableId::achievement_titles),
                               static_cast<uint32_t>(std::trunc(get(self, VariableId::achievement_shown))));
    // Set before string_width, which measures in the current font.
    gml::draw_set_font(Value(kNoticeFont));
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(1));
    Value width;
    gml::string_width(width.get(), title);
    const double w = width.Number();
    gml::draw_set_blend_mode(Value(2));
    // With W 800, a title 100 wide and s at 0, the band starts at 636, the icon sits at 660 and
    // the text is centred on 730; s moves all three right together.
    const double left = W + s - w - 64, top = H + d - 38;
    gml::draw_rectangle_colour(Value(left), Value(top), Value(W + 2), Value(H + d), Value(kBlack), Value(kWhite),
                               Value(kWhite), Value(kBlack), Value(0));
    gml::draw_line_width_colour(Value(left), Value(top), Value(W + 2), Value(top), Value(1), Value(kBlack),
                                Value(kWhite));
    gml::draw_set_blend_mode(Value(0));
    gml::draw_sprite(Value(kNoticeIconSprite), slot(self, VariableId::achievement_shown), Value(W + s - w - 40),
                     Value(H + d - 20));
    const double tx = W + s - w / 2 - 20, ty = H + d - 20;
    gml::draw_set_colour(Value(kBlack));
    constexpr double kOutline[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    // Four black copies one pixel off make the outline, so the coloured title has to be drawn
    // after them.
    for (const auto& shift : kOutline) gml::draw_text(Value(tx + shift[0]), Value(ty + shift[1]), title);
    gml::draw_set_colour(Value(merge_colour(kLime, kYellow, gml::random_real(1))));
    gml::draw_text(Value(tx), Value(ty), title);
    notice_projection(notice_port(gml::kViewXPort), notice_port(gml::kViewYPort), W, H, notice_port(gml::kViewAngle));
}
