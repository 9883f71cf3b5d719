/*
 * Each step this compares the walk phase of every player character with the two foot-down phases
 * and creates a footstep mark when one has just been passed. The crossing test relies on
 * walk_advance, which works out a step's phase gain from the character's movement and walk_rate.
 */
#include "Software/Code/characters/downed_enemies/FootstepSpawner.h"

#include <cmath>

#include "Software/Code/kit/angles/RotatedOffset.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace footstep_spawner {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

struct FootDown {
    double phase, side;
};
constexpr FootDown kFeet[] = {{4, 5}, {12, -5}};
constexpr double kAlongLegs = 11;

double walk_advance(GMLInstance* p)
{
    using namespace footstep_spawner;
    return (static_cast<float>(std::fabs(get(p, VariableId::move_x))) +
            static_cast<float>(std::fabs(get(p, VariableId::move_y)))) *
           0.1 * get(p, VariableId::walk_rate);
}

}  // namespace footstep_spawner

using gml::GMLInstance;

void objFootstepSpawner_Step(GMLInstance*, GMLInstance*)
{
    using namespace footstep_spawner;
    if (!player_exists()) return;
    GMLInstance* first = first_instance(ObjectId::objPlayerParent);
    if (first == nullptr) return;
    const double legs = get(first, VariableId::legs_dir);
    with_object(ObjectId::objPlayerParent, [legs](GMLInstance* p) {
        for (const FootDown& foot : kFeet) {
            const double phase = get(p, VariableId::legs_frame);
            // True only in the step that passes the phase: at 4.2 with an advance of 0.5, 3.7 was
            // still below 4; a step later 4.7 - 0.5 is 4.2, so there is no second mark.
            if (!(phase >= foot.phase && phase - walk_advance(p) < foot.phase)) continue;
            const double side = get(p, VariableId::flip) * foot.side;
            create(get(p, Builtin::x) + rotated_offset_x(kAlongLegs, side, legs),
                   get(p, Builtin::y) + rotated_offset_y(kAlongLegs, side, legs), ObjectId::objFootstepMark);
        }
    });
}
