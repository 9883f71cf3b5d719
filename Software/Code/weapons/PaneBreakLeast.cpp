// The least form of the pane break, until the projectiles' full one: an
// intact pane takes frame 1, the striker's direction and id, a breaking
// sound, and its alarm 0 in 3 steps (the pane's own alarm bursts it).
#include "Software/Code/doors_props_walls/InstanceEffects.h"
#include "Software/Code/weapons/PaneBreak.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

void least_pane_break(gml::GMLInstance* striker, gml::GMLInstance* pane)
{
    using namespace gml::script;
    using qwv2::catalogue::VariableId;
    if (pane == nullptr || get(pane, Builtin::image_index) > 0.0) return;
    play_sound(static_cast<int32_t>(choose(91, 92)));
    set(pane, Builtin::image_index, 1.0);
    set(pane, VariableId::hit_direction, get(striker, Builtin::direction));
    set(pane, VariableId::hit_by, get(striker, Builtin::id));
    qwv2::props::set_alarm(pane, 0, 3.0);
}

}  // namespace

void projectile_pane_break(gml::GMLInstance* self, gml::GMLInstance* other) { least_pane_break(self, other); }

void projectile_long_pane_break(gml::GMLInstance* self, gml::GMLInstance* other) { least_pane_break(self, other); }
