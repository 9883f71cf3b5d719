/*
 * Slides a banner in as one-pixel rows from both sides, holds it, then slides it out and destroys
 * the instance. Create sets the offset, the row arrays, the alarm and a cleared surface; each step
 * then repaints the whole surface before it moves the offset. The staying variable picks the
 * direction: in while it is 1, out once the alarm has put it to 0. The rows are painted into
 * layer_surface, not straight to the screen.
 */
#include "Software/Code/level/chapters/ClearBanner.h"

#include <cmath>

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/SurfaceBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kBannerSprite = ToIndex(SpriteId::sprite_288);
constexpr double kBannerSound = ToIndex(SoundId::sound_6);
constexpr int kBannerRows = 11;
// The offset runs from 44 to 0 by 2, so the slide in takes 22 steps. kApart and kGlowOffset must
// stay whole multiples of kRowStep apart, because the step compares the offset with kGlowOffset
// exactly.
constexpr double kApart = 44;
constexpr double kRowStep = 2;
constexpr double kGlowOffset = 4;
constexpr int kStaySteps = 100;
constexpr double kSurfaceKind = 5;
constexpr double kRowWidth = 224;

// Overwrites the id in layer_surface without freeing the old one, so call it only when no live
// surface is held there.
void make_banner_surface(gml::GMLInstance* self)
{
    Value height, made;
    gml::sprite_get_height(height.get(), Value(kBannerSprite));
    gml::surface_create_keyed(made.get(), Value(gml::room_array_number(gml::kViewWPort, 0)), height,
                              Value(kSurfaceKind));
    gml::value_set(slot(self, VariableId::layer_surface), made.get());
}

// Paints at the current offset, and alpha follows it: 44 gives about 0, 22 gives 0.5 and 0 gives
// 1. The surface must already be the draw target.
void draw_rows(gml::GMLInstance* self)
{
    const double offset = get(self, VariableId::banner_offset);
    const double centre = gml::room_array_number(gml::kViewWPort, 0) / 2 - get(self, Builtin::sprite_width) / 2;
    const double frame = get(self, VariableId::anim_frame);
    GMLValue* rowOffsets = slot(self, VariableId::offset_y);
    GMLValue* visible = slot(self, VariableId::row_visible);
    set(self, VariableId::loop_index, 0);
    for (int i = 0; i < kBannerRows; ++i) {
        const auto row = static_cast<uint32_t>(i);
        const double alpha = 1 - offset * (1 / kApart);
        set(self, VariableId::fade_alpha, alpha);
        // About 1 row in 5 shifts by up to a pixel either way while the banner stays. The random
        // draw comes before the staying test, so it is used up even on the way out.
        const bool jumps = gml::round_real(gml::random_real(5)) == 2 && get(self, VariableId::staying) > 0;
        set(self, VariableId::row_jitter, jumps ? gml::random_real(2) - 1 : 0);
        set(self, VariableId::main_colour,
            merge_colour(kWhite, merge_colour(kAqua, kWhite, gml::random_real(1)), alpha));
        if (value_number(gml::value_element_get(visible, row)) == 1) {
            // Even rows come from the right and odd rows from the left, meeting at offset 0.
            const double side = i % 2 == 0 ? offset : -offset;
            const double x = centre + side + get(self, VariableId::row_jitter);
            gml::draw_sprite_part_ext(Value(kBannerSprite), Value(frame), Value(0), Value(i), Value(kRowWidth),
                                      Value(1), Value(x),
                                      Value(i + value_number(gml::value_element_get(rowOffsets, row))), Value(1),
                                      Value(1), Value(get(self, VariableId::main_colour)), Value(alpha));
        }
        set(self, VariableId::loop_index, i + 1);
    }
}

}  // namespace

void clear_banner_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, VariableId::banner_offset, kApart);
    set(self, VariableId::loop_index, 0);
    set(self, VariableId::staying, 1);
    gml::instance_alarm_set_steps(self->alarms, 0, kStaySteps);
    GMLValue* rowOffsets = slot(self, VariableId::offset_y);
    GMLValue* visible = slot(self, VariableId::row_visible);
    for (int i = 0; i < kBannerRows; ++i) {
        gml::value_set_real(gml::value_element(rowOffsets, static_cast<uint32_t>(i)), 0);
        gml::value_set_real(gml::value_element(visible, static_cast<uint32_t>(i)), 1);
        set(self, VariableId::loop_index, i + 1);
    }
    make_banner_surface(self);
    // A new surface's contents are undefined, so it is cleared to transparent before it can be
    // shown.
    gml::surface_set_target(slot(self, VariableId::layer_surface));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    gml::surface_reset_target();
    set(self, VariableId::glow_amount, 0);
    play_sound(static_cast<int32_t>(kBannerSound));
}

void clear_banner_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    Value live;
    gml::surface_exists(live.get(), slot(self, VariableId::layer_surface));
    // Surfaces can be lost at any time, for instance when the display is reset; a new one loses
    // nothing, as every row is painted again below.
    if (live.Number() <= 0) make_banner_surface(self);
    set(self, VariableId::anim_frame, exists(ObjectId::objPlayerGunner) ? 1 : 0);
    gml::surface_set_target(slot(self, VariableId::layer_surface));
    gml::draw_clear_alpha(Value(kBlack), Value(0));
    draw_rows(self);
    const double offset = get(self, VariableId::banner_offset);
    if (get(self, VariableId::staying) == 1) {
        if (offset > 0) set(self, VariableId::banner_offset, offset - kRowStep);
        // Met on the way in, after 20 steps: 44 - 20 * 2 = 4.
        if (get(self, VariableId::banner_offset) == kGlowOffset) set(self, VariableId::glow_amount, 1);
    } else if (offset < kApart) {
        set(self, VariableId::banner_offset, offset + kRowStep);
    } else {
        // The function runs on after this call, so the draw target is still reset below.
        gml::instance_destroy(self);
    }
    gml::surface_reset_target();
}

void clear_banner_room_end(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::surface_free(slot(self, VariableId::layer_surface));
    gml::instance_destroy(self);
}

// Only clears the flag; the banner's next step sees it and starts the slide out.
void stop_staying(gml::GMLInstance* self, gml::GMLInstance*) { set(self, VariableId::staying, 0); }
