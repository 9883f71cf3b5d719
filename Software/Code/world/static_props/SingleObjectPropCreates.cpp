/*
 * Sets the starting speed, frame and, for some, the angle, tint or sprite of five unrelated props.
 * The creates share no state, and what they write is read later by the engine's own animation and
 * drawing.
 */
#include "Software/Code/world/static_props/SingleObjectPropCreates.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/GMLColor.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

// Share of the second colour in the mix: 0 would give pure maroon and 1 pure light grey.
constexpr double kTintAmount = 0.7;

}  // namespace

// A third of a frame a step, so a frame lasts three steps.
void object_2282_create(GMLInstance* self, GMLInstance*) { set(self, Builtin::image_speed, 1.0 / 3.0); }

void object_735_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.1);
    set(self, Builtin::image_index, gml::floor_real(gml::random_real(7.0)));
}

void object_92_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, gml::floor_real(gml::random_real(7.0)));
    set(self, Builtin::image_angle, gml::random_real(360.0));
    Value tint, maroon(kMaroon), grey(kLtGray), amount(kTintAmount);
    // The channels are mixed separately: red goes from 128 towards 192 and ends near 172, green
    // and blue go from 0 towards 192 and end near 134.
    gml::merge_colour(tint.out(), maroon.get(), grey.get(), amount.get());
    qwv2::props::set_image_blend(self, tint.Number());
}

void object_1717_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.14);
    set(self, Builtin::image_index, gml::random_real(100.0));
}

// The speed falls between 0.15 and 0.2, so copies placed together drift apart even from similar
// frames.
void object_312_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, gml::random_real(4.0));
    set(self, Builtin::image_speed, gml::random_real(0.05) + 0.15);
    set(self, Builtin::sprite_index,
        qwv2::props::choose_of({static_cast<double>(ToIndex(SpriteId::sprite_502)),
                                static_cast<double>(ToIndex(SpriteId::sprite_504)),
                                static_cast<double>(ToIndex(SpriteId::sprite_505))}));
    // The room is tested after the random picks, so in room 84 the sprite is still one of the
    // three; only the speed and frame are replaced.
    if (current_room() != ToIndex(RoomId::room_84)) return;
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 0.0);
}
