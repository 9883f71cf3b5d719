/*
 * Creates a burst of particles, sprays and, for one character, decals around a point.
 * spawn_hit_particles picks its counts once and then runs three loops in order, passing each new
 * id through made, which records it and tells whether to go on. A failed creation returns from the
 * whole function, so the kinds still to come are skipped as well.
 */
#include "Software/Code/kit/gore/HitParticles.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

struct BurstCounts {
    int particles;
    int sprays;
    int decals;
};
constexpr BurstCounts kUseKeyCharacter = {6, 5, 3};
constexpr BurstCounts kOtherCharacter = {2, 4, 0};

// The new instance, kept in the caller's temp_instance; false when none
// was made.
bool made(gml::GMLInstance* caller, double id)
{
    // A negative id stands for no instance; temp_instance then keeps the id stored before it.
    if (id < 0) return false;
    if (caller != nullptr) set(caller, VariableId::temp_instance, id);
    return true;
}

bool use_key_character_in_play()
{
    // Without a character in the room the burst is the other characters'.
    const GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // The match is on the exact object, and only the first player instance is looked at.
    return player != nullptr &&
           get(player, Builtin::object_index) == qwv2::catalogue::ToIndex(ObjectId::objPlayerWithUseKey);
}

}  // namespace

void spawn_hit_particles(double x, double y, gml::GMLInstance* caller)
{
    const BurstCounts& counts = use_key_character_in_play() ? kUseKeyCharacter : kOtherCharacter;
    for (int i = 0; i < counts.particles; ++i) {
        const double particle = create(x, y, ObjectId::objHitParticle);
        if (!made(caller, particle)) return;
        set_direction(particle, gml::random_real(360.0));
        set_speed(particle, gml::random_real(2.0) + 2.0);
    }
    for (int i = 0; i < counts.sprays; ++i) {
        const double spray = create(x, y, ObjectId::objHitSpray);
        if (!made(caller, spray)) return;
        set_direction(spray, gml::random_real(360.0));
        set_speed(spray, gml::random_real(3.0) + 3.0);
        // This reads the direction back, so it has to follow set_direction for the sprite to point
        // along its flight.
        set_image_angle(spray, direction_of(spray));
    }
    for (int i = 0; i < counts.decals; ++i) {
        // The offset for y is drawn first.
        const double offsetY = gml::random_real(24.0);
        const double offsetX = gml::random_real(24.0);
        // Subtracting 12 centres the offset of 0 to 24: at x = 100 a decal lands between 88 and
        // 112.
        if (!made(caller, create(x - 12.0 + offsetX, y - 12.0 + offsetY, ObjectId::objHitDecal))) return;
    }
}
