/*
 * Provides two script functions that create instances from the caller: one swaps the player for a
 * new object, the other lays out a ring of streaks. Both leave the id of the latest creation in
 * the caller's new_instance through keep().
 */
#include "Software/Code/shared_scripts/PlayerReplacement.h"

#include "Software/Code/shared_scripts/ChoiceAccess.h"
#include "Software/Code/shared_scripts/ScriptAccess.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace qwv2::replace {
namespace {

using namespace choice;

constexpr int32_t kSwapSprite = catalogue::ToIndex(catalogue::SpriteId::sprite_37);
constexpr int32_t kRadialCount = 8;
constexpr double kRadialStep = 45.0;

// The caller's sprite_index equals the sprite, compared as the scripts
// compare values (a string never equals a number).
bool shows(GMLInstance* self, int32_t sprite)
{
    const Held wanted(sprite);
    return gml::value_equal(self->Slot(gml::kVarSpriteIndex), wanted.get());
}

// Hands the id back as well, so a create can be stored and used in one expression.
double keep(GMLInstance* self, double id)
{
    gml::value_set_real(own(self, VariableId::new_instance), id);
    return id;
}

}  // namespace
}  // namespace qwv2::replace

gml::GMLValue* player_replace_at_caller(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace qwv2::replace;
    using namespace qwv2::choice;
    // The null test must come first, because shows() reads the caller's slot directly.
    if (self == nullptr || !shows(self, kSwapSprite)) return gml::neutral_result(result);
    const double x = builtin_number(self, gml::kVarX);
    const double y = builtin_number(self, gml::kVarY);
    if (!qwv2::shared::place_meeting_at(self, x, y, ObjectId::objPlayerParent)) return gml::neutral_result(result);
    // Removes every live player instance, descendants of the parent included, before the
    // replacement is created, so the walk cannot reach the new one.
    qwv2::shared::with_object(ObjectId::objPlayerParent,
                              [](GMLInstance* player) { gml::instance_destroy(player); });
    const double player = keep(self, create(x, y, ObjectId::objCarryOverIntroPlayer));
    // The caller's angle is read while the caller still exists, so its own destruction has to stay
    // last.
    set_image_angle(player, builtin_number(self, gml::kVarImageAngle));
    gml::instance_destroy(self);
    return gml::neutral_result(result);
}

gml::GMLValue* spawn_radial_eight(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance*,
                                  const gml::GMLValue* x, const gml::GMLValue* y)
{
    using namespace qwv2::replace;
    using namespace qwv2::choice;
    const double cx = gml::arg_real(x);
    const double cy = gml::arg_real(y);
    // The counter is the caller's variable, read afresh around each create.
    for (gml::value_set_real(own(self, VariableId::loop_index), 0.0);
         own_number(self, VariableId::loop_index) < kRadialCount;
         gml::value_set_real(own(self, VariableId::loop_index), own_number(self, VariableId::loop_index) + 1.0)) {
        // All eight share one centre and differ only in angle: a loop_index of 3 gives 3 * 45 =
        // 135 degrees, and the last, 7, gives 315. The counter is left at 8.
        const double burst = keep(self, create(cx, cy, ObjectId::objRadialStreak));
        set_image_angle(burst, kRadialStep * own_number(self, VariableId::loop_index));
    }
    return gml::neutral_result(result);
}
