#include "Software/Code/world/level_props/DiscardedGun.h"

#include "Software/Code/state/tallies/KillScore.h"
#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Globals.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

constexpr double kDiscardedGunFriction = 0.15;
constexpr double kDiscardedGunPoints = 1000.0;
constexpr double kDiscardedGunPopupRise = 24.0;

}  // namespace

void objDiscardedGun_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace gml::script;
    using namespace qwv2::catalogue;
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::base_angle, 0.0);
    set(self, VariableId::ammo, 0.0);
    qwv2::props::set_friction(self, kDiscardedGunFriction);
    if (!exists(ObjectId::objEnemyDowned) && !exists(ObjectId::objEnemyParent)) return;
    qwv2::kills::create_score_popup(get(self, Builtin::x), get(self, Builtin::y) - kDiscardedGunPopupRise, "1000pts");
    set_global(GlobalSlot::score, global_number(GlobalSlot::score) + kDiscardedGunPoints);
}
