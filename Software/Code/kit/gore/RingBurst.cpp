/*
 * Throws a ring of evenly spaced particles and then a loose scatter of slow specks from self's
 * burst_x and burst_y, which must be set beforehand. The ring's size and position are kept in
 * self's variables, and created ends up holding the last speck's id.
 */
#include "Software/Code/kit/gore/RingBurst.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

constexpr double kRingBaseSpeed = 1.6;
constexpr double kRingSpeedSwing = 0.2;
constexpr double kSpeckLeast = 8.0;
constexpr double kSpeckTopSpeed = 0.6;

}  // namespace

void ring_burst_at_mark(gml::GMLInstance* self)
{
    using namespace gml::script;
    using qwv2::catalogue::ObjectId;
    using qwv2::catalogue::VariableId;
    const double bx = get(self, VariableId::burst_x), by = get(self, VariableId::burst_y);
    set(self, VariableId::counter, 0.0);
    set(self, VariableId::burst_count, gml::floor_real(gml::random_real(20.0)) + 10.0);
    // burst_count is a whole number from 10 to 29. With 12, the particles leave 30 degrees apart,
    // at 0, 30 and so on to 330.
    for (double i = 0.0; i < get(self, VariableId::burst_count); i += 1.0) {
        const double count = get(self, VariableId::burst_count);
        const double particle = create(bx, by, ObjectId::objRingBurstParticle);
        set(self, VariableId::created, particle);
        set_direction(particle, get(self, VariableId::counter) * (360.0 / count));
        // direction x count is counter x 360: the speed swings four times
        // around the ring.
        set_speed(particle, gml::lengthdir_x(kRingSpeedSwing, direction_of(particle) * count * 0.25) + kRingBaseSpeed);
        set_image_angle(particle, direction_of(particle));
        set(self, VariableId::counter, get(self, VariableId::counter) + 1.0);
    }
    // The limit is drawn afresh at each test, so 8 to 16 specks are made, with the lower counts
    // more likely.
    for (double i = 0.0; i < gml::random_real(8.0) + kSpeckLeast; i += 1.0) {
        const double speck = create(bx, by, ObjectId::objRingBurstSpeck);
        set(self, VariableId::created, speck);
        set_direction(speck, gml::random_real(360.0));
        set_speed(speck, gml::random_real(kSpeckTopSpeed));
    }
}
