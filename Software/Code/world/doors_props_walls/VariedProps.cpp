/*
 * Fixes the look of a prop once, at creation, so that copies of one object differ. Each handler
 * sets image_speed: 0 holds the chosen look still, while the animated props start at a random
 * point of their cycle. Within a handler the order of the random draws matters, because swapping
 * them changes what a given seed produces.
 */
#include "Software/Code/world/doors_props_walls/VariedProps.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;

constexpr double kVariedTilt = 20;

// Floored to a whole frame: a draw of 4.7 gives frame 4.
double varied_whole_frame(const GMLInstance* self) { return gml::floor_real(qwv2::props::random_frame(self)); }
// Centred on zero: a draw of 0 gives -10 and a draw of 15 gives 5.
double varied_tilt() { return gml::random_real(kVariedTilt) - kVariedTilt / 2; }

void varied_speed_frame(GMLInstance* self, double speed, double frame)
{
    set(self, Builtin::image_speed, speed);
    set(self, Builtin::image_index, frame);
}

}  // namespace

void mirrored_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_xscale, choose(1, -1));
    set(self, Builtin::image_yscale, choose(1, -1));
}

void half_speed_anim_create(GMLInstance* self, GMLInstance*)
{
    varied_speed_frame(self, 0.5, varied_whole_frame(self));
}

// Keeps the fraction, unlike half_speed_anim_create. At 0.5 a step, a start of 3.7 reaches frame 4
// after one step and 3.2 after two, so copies also change frames on different steps.
void half_speed_phase_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, qwv2::props::random_frame(self));
    set(self, Builtin::image_speed, 0.5);
}

void slow_anim_create(GMLInstance* self, GMLInstance*)
{
    // Gives 0 or 1 whatever the sprite's length; at 0.1 a frame lasts ten steps.
    varied_speed_frame(self, 0.1, gml::floor_real(gml::random_real(2)));
}

void random_phase_anim_create(GMLInstance* self, GMLInstance*)
{
    // The range ignores the frame count, as GameMaker wraps an index past the end: 57.3 in a
    // sprite of 4 frames shows frame 1.
    varied_speed_frame(self, 0.17, gml::random_real(100));
}
void random_phase_anim_create_b(GMLInstance* self, GMLInstance*)
{
    varied_speed_frame(self, 0.15, gml::random_real(100));
}

void random_frame_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_index, qwv2::props::random_frame(self));
    set(self, Builtin::image_speed, 0.0);
}

void two_state_create(GMLInstance* self, GMLInstance*) { varied_speed_frame(self, 0, choose(0, 1)); }

void room_variant_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    // Elsewhere image_index is not written, so the instance keeps the frame it had.
    if (current_room() == ToIndex(RoomId::room_147)) set(self, Builtin::image_index, varied_whole_frame(self));
}

// The tilt is added to the angle already set, so a prop at 90 ends between 80 and 100.
void tilted_random_frame_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + varied_tilt());
    set(self, Builtin::image_index, varied_whole_frame(self));
}

// Here the tilt replaces the instance's angle, and the frame is one of the first five.
void jittered_prop_create(GMLInstance* self, GMLInstance*)
{
    varied_speed_frame(self, 0, gml::floor_real(gml::random_real(5)));
    set(self, Builtin::image_angle, varied_tilt());
}

void spun_prop_create(GMLInstance* self, GMLInstance*)
{
    varied_speed_frame(self, 0, varied_whole_frame(self));
    set(self, Builtin::image_angle, gml::random_real(360));
}

void random_sprite_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::sprite_index,
        qwv2::props::choose_of(
            {ToIndex(SpriteId::sprite_1558), ToIndex(SpriteId::sprite_1551), ToIndex(SpriteId::sprite_1553)}));
}

void tilt_jitter_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_angle, get(self, Builtin::image_angle) + varied_tilt());
}
