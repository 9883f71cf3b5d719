/*
 * Sets up a flash with a random turn, size and frame speed, then advances it by hand each step
 * until it destroys itself.
 */
#include "Software/Code/world/devices/Glint.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::VariableId;

constexpr double kGlintLastFrame = 8;

}  // namespace

void glint_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, Builtin::image_xscale, 0.5 + gml::random_real(0.5));
    set(self, Builtin::image_yscale, get(self, Builtin::image_xscale));
    set(self, VariableId::portrait_frame_speed, 1.0 - gml::random_real(0.2));
    set(self, VariableId::base_blend, qwv2::props::self_sprite_draw(self).colour);
}

void glint_step(GMLInstance* self, GMLInstance*)
{
    const double frame = get(self, Builtin::image_index);
    // image_speed is 0, so this is what moves the frame on. At a speed of 1 from frame 0, eight
    // steps reach frame 8 and the ninth destroys the glint.
    if (frame < kGlintLastFrame) set(self, Builtin::image_index, frame + get(self, VariableId::portrait_frame_speed));
    else gml::instance_destroy(self);
    qwv2::props::set_image_alpha(self, gml::random_real(1.0));
}
