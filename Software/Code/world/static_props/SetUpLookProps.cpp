/*
 * Gives props their frame, speed, angle or alpha once, at creation. Apart from the slow loop, the
 * creates here set the speed to zero, so the chosen frame is held. Some overwrite the frame the
 * prop was placed with, others read it or leave it alone.
 */
#include "Software/Code/world/static_props/SetUpLookProps.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;

namespace {

constexpr double kSetUpTranslucent = 0.35;
constexpr double kSetUpFaint = 0.75;

bool set_up_in_quiet_room()
{
    const int32_t room = current_room();
    return room == ToIndex(qwv2::catalogue::RoomId::room_130) || room == ToIndex(qwv2::catalogue::RoomId::room_257);
}

}  // namespace

void prop_translucent_random_frame_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, qwv2::props::random_frame(self));
    qwv2::props::set_image_alpha(self, kSetUpTranslucent);
}

// Flooring a number below 5 gives frames 0 to 4, so 3.8 becomes 3; in the two quiet rooms that
// result is then replaced by 0.
void first_frame_in_quiet_rooms_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    // The frame is drawn in every room, so the random sequence runs alike.
    set(self, Builtin::image_index, std::floor(gml::random_real(5)));
    if (set_up_in_quiet_room()) set(self, Builtin::image_index, 0.0);
}

// The random start puts copies of the prop out of step with each other. At 0.1 a step, a frame
// lasts ten steps.
void slow_loop_random_start_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.1);
    set(self, Builtin::image_index, gml::random_real(360));
}

void faint_still_prop_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    qwv2::props::set_image_alpha(self, kSetUpFaint);
}

// Two of the three equal choices are 0, and the random frame can be 0 as well, so the first frame
// comes up at least two times in three.
void mostly_first_frame_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    // choose's arguments are all evaluated before it picks one.
    const double any = std::floor(qwv2::props::random_frame(self));
    set(self, Builtin::image_index, qwv2::props::choose_of({0.0, 0.0, any}));
}

// The frame is not floored, so image_index keeps its fraction; a draw of 2.7 still shows frame 2.
void spun_fraction_frame_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_angle, gml::random_real(360));
    set(self, Builtin::image_index, gml::random_real(3));
}

void kept_or_random_frame_below_4_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    // Frame 0 counts as not set: a prop placed on 2 stays on 2, while one placed on 0 gets a frame
    // from 0 to 3.
    if (get(self, Builtin::image_index) == 0) set(self, Builtin::image_index, std::floor(gml::random_real(4)));
}
