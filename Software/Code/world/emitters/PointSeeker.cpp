/*
 * Steers an instance to a fixed room point by adding a small pull to its motion each step, then
 * capping the speed. Position is read once at the top of the step, so the pull, the arrival test
 * and the trail all work from the same spot. The friction set at creation is smaller than the
 * pull, so the seeker can still gain speed toward the point.
 */
#include "Software/Code/world/emitters/PointSeeker.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/object/MotionSetters.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kSeekX = 240.0, kSeekY = 240.0;
constexpr double kSeekPull = 0.2;
constexpr double kSeekTopSpeed = 1.0;
constexpr double kSeekArrival = 4.0;
constexpr double kSeekTrailReach = 4.0;

}  // namespace

void point_seeker_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.15);
    qwv2::props::set_friction(self, 0.05);
}

void point_seeker_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    const Value toward(gml::point_direction(x, y, kSeekX, kSeekY)), pull(kSeekPull);
    gml::motion_add(self, toward.get(), pull.get());
    // Capped after the pull is added: the pull still turns the course, while the excess speed is
    // cut off.
    if (get(self, Builtin::speed) > kSeekTopSpeed) set(self, Builtin::speed, kSeekTopSpeed);
    set(self, Builtin::image_angle, get(self, Builtin::direction));
    // The arrival radius of 4 is wider than the longest move of 1 pixel, so the seeker can't jump
    // over the point. The step goes on after the destroy, so a last trail mark may still be made.
    if (gml::point_distance(x, y, kSeekX, kSeekY) < kSeekArrival) gml::instance_destroy(self);
    // random(1) rounds to 0 up to 0.5, so about half of the steps leave no mark.
    if (gml::round_real(gml::random_real(1.0)) <= 0.0) return;
    const double atY = y - kSeekTrailReach + gml::random_real(2.0 * kSeekTrailReach);
    const double atX = x - kSeekTrailReach + gml::random_real(2.0 * kSeekTrailReach);
    const double made = create(atX, atY, ObjectId::objTrailMark);
    GMLInstance* particle = instance_of(made);
    if (particle == nullptr) return;
    set(self, VariableId::new_inst, made);
    set(particle, Builtin::sprite_index, ToIndex(SpriteId::sprite_3204));
    set(particle, Builtin::image_angle, get(self, Builtin::image_angle));
}
