/*
 * Compares the victim's object number with a fixed list and, on a match, creates one fragment at
 * the victim's position and sets it moving.
 */
#include "Software/Code/results/VictimFragmentStandIn.h"

#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

// The victim objects that shed a fragment.
constexpr int32_t kSheddingVictims[] = {935, 1535, 673, 937, 698, 704, 2200, 324};
constexpr double kFragmentSpeed = 2.5;

}  // namespace

void spawn_victim_fragment(gml::GMLInstance* self, double object)
{
    using namespace gml::script;
    if (self == nullptr) return;
    bool sheds = false;
    // The cast drops a fraction before comparing, so 935.0 matches 935.
    for (int32_t victim : kSheddingVictims) sheds = sheds || victim == static_cast<int32_t>(object);
    if (!sheds) return;
    const double id = create(get(self, Builtin::x), get(self, Builtin::y), qwv2::catalogue::ObjectId::objFlungFragment);
    // Direction and image angle come from separate random draws, so the sprite's angle does not
    // follow its flight.
    set_direction(id, gml::random_real(360.0));
    set_speed(id, kFragmentSpeed);
    set_image_angle(id, gml::random_real(360.0));
}
