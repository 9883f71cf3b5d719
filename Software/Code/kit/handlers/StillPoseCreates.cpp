/*
 * Stops an instance's animation and gives it a random pose. The three frame handlers share one
 * helper and differ in the bound they pass, while the angle handler writes its own variables and
 * leaves image_index alone.
 */
#include "Software/Code/kit/handlers/StillPoseCreates.h"

#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

using gml::script::Builtin;

namespace {

void still_on_frame_below(gml::GMLInstance* self, double bound)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
    // The floor makes the bound exclusive: with 5, a draw of 4.6 gives frame 4, the highest.
    gml::script::set(self, Builtin::image_index, gml::floor_real(gml::random_real(bound)));
}

}  // namespace

void create_still_frame5_handler(gml::GMLInstance* self, gml::GMLInstance*) { still_on_frame_below(self, 5.0); }
void create_still_frame3_handler(gml::GMLInstance* self, gml::GMLInstance*) { still_on_frame_below(self, 3.0); }
void create_still_frame2_handler(gml::GMLInstance* self, gml::GMLInstance*) { still_on_frame_below(self, 2.0); }

void create_still_random_angle_handler(gml::GMLInstance* self, gml::GMLInstance*)
{
    gml::script::set(self, Builtin::image_speed, 0.0);
    gml::script::set(self, Builtin::image_angle, gml::random_real(360.0));
}
