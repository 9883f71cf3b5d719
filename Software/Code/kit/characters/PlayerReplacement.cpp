/*
 * Runs two scripts that create instances for the caller. The replacement checks sprite and contact
 * first, then destroys the players, creates the successor, copies the angle and destroys the
 * caller last. The burst loops on a variable of the caller, so its count is visible outside the
 * script. Both pass each new instance through keep_new_instance and use the number it returns to
 * set the angle.
 */
#include "Software/Code/kit/characters/PlayerReplacement.h"

#include "Software/Code/kit/gore/SpawnScripts.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr int32_t kSwapSprite = qwv2::catalogue::ToIndex(qwv2::catalogue::SpriteId::sprite_37);
// Count and step belong together: 8 times 45 is a full turn of 360 degrees, so changing one means
// changing the other.
constexpr int32_t kRadialCount = 8;
constexpr double kRadialStep = 45.0;

// The caller's sprite_index equals the sprite, compared as the scripts
// compare values (a string never equals a number).
bool shows(GMLInstance* self, int32_t sprite)
{
    const Value wanted(sprite);
    return gml::value_equal(self->Slot(gml::kVarSpriteIndex), wanted.get());
}

}  // namespace

gml::GMLValue* player_replace_at_caller(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    // The sprite test comes first, so the collision test runs only for a caller that shows the
    // swap sprite. Either early exit leaves every instance as it was.
    if (self == nullptr || !shows(self, kSwapSprite)) return gml::neutral_result(result);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    if (!place_meeting_at(self, x, y, ObjectId::objPlayerParent)) return gml::neutral_result(result);
    // The sweep runs before the create, so it cannot reach the new instance.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* player) { gml::instance_destroy(player); });
    const double player = qwv2::keep_new_instance(self, create(x, y, ObjectId::objCarryOverIntroPlayer));
    set_image_angle(player, get(self, Builtin::image_angle));
    gml::instance_destroy(self);
    return gml::neutral_result(result);
}

gml::GMLValue* spawn_radial_eight(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                  const gml::GMLValue* x, const gml::GMLValue* y)
{
    const double cx = gml::arg_real(x);
    const double cy = gml::arg_real(y);
    // The counter is the caller's variable, read afresh around each create.
    for (set(self, VariableId::loop_index, 0.0); get(self, VariableId::loop_index) < kRadialCount;
         set(self, VariableId::loop_index, get(self, VariableId::loop_index) + 1.0)) {
        const double burst = qwv2::keep_new_instance(self, create(cx, cy, ObjectId::objRadialStreak));
        // Index 3 gives 135 degrees. The index is read after the create, so anything that writes
        // the caller's loop_index meanwhile changes this angle and the number of rounds.
        set_image_angle(burst, kRadialStep * get(self, VariableId::loop_index));
    }
    return gml::neutral_result(result);
}
