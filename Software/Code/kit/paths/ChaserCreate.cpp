/*
 * Puts a pathing enemy into its idle chase state and gives it a path resource of its own; the
 * second overload is the script-callable form and returns 0.
 */
#include "Software/Code/kit/paths/ChaserCreate.h"

#include "Software/Code/kit/paths/GridPaths.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

}  // namespace

// Needs the instance already placed and facing, since home and aim are copied from it. The random
// starting counts keep enemies created together from acting in step.
void enemy_pathing_create(GMLInstance* self)
{
    set(self, VariableId::fire_cooldown, 15.0);
    set(self, VariableId::chase_state, 0.0);
    set(self, VariableId::approach_mark, gml::random_real(30.0));
    set(self, VariableId::sight_countdown, gml::random_real(10.0));
    // Allocates a path that own_path_free must release. Running the create twice would overwrite
    // the first id and leak that path.
    own_path_create(self);
    set(self, VariableId::sight_blocked, 1.0);
    set(self, VariableId::home_x, get(self, Builtin::x));
    set(self, VariableId::home_y, get(self, Builtin::y));
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::home_return_flag, 0.0);
    set(self, VariableId::wake_countdown, -1.0);
    set(self, VariableId::hit_player, 0.0);
    set(self, VariableId::pursuit_timer, -1.0);
    set(self, VariableId::enemy_active, 1.0);
    set(self, VariableId::sight_result, 1.0);
    set(self, VariableId::enemy_aim_direction, get(self, Builtin::direction));
}

GMLValue* enemy_pathing_create(GMLValue* result, GMLInstance* self, GMLInstance*)
{
    enemy_pathing_create(self);
    return gml::value_init_real(result, 0.0);
}
