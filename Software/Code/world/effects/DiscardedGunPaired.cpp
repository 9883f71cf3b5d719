/*
 * Sets up a tossed gun at creation with a still frame and cleared facing and ammo, taking the
 * friction as an argument so that callers can choose how far it slides.
 */
#include "Software/Code/world/effects/DiscardedGunPaired.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

// Taken off the speed each step: a toss at 3 stops after about 30 steps.
constexpr double kPairedGunFriction = 0.1;

}  // namespace

namespace qwv2::scene_effects {

void discarded_gun_create(gml::GMLInstance* self, double friction)
{
    using namespace gml::script;
    using catalogue::VariableId;
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::face_direction, 0.0);
    set(self, VariableId::ammo, 0.0);
    props::set_friction(self, friction);
}

}  // namespace qwv2::scene_effects

void objDiscardedGunPaired_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::scene_effects::discarded_gun_create(self, kPairedGunFriction);
}
