/*
 * Connects the plain doors' events to the shared swing code. The contact handlers choose a push
 * rule and pass both instances on; the step then turns and damps the door. Player contacts go
 * through player_has_control first, while the door pusher's contact does not.
 */
#include "Software/Code/world/doors_props_walls/PlainSwingDoors.h"

#include "Software/Code/world/doors_props_walls/SwingDoorStep.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace {

constexpr qwv2::doors::PushRule kPlainPushRuleB{true, false, 7.0, -7.0, 32.0, 0.0, true, -7.0, 7.0};

bool player_has_control()
{
    // Checked first because without a player there is no instance to read active from; the answer
    // is then true, so the push is let through.
    if (!player_exists()) return true;
    return get(first_instance(ObjectId::objPlayerParent), VariableId::active) != 0.0;
}

}  // namespace

void plain_door_create(GMLInstance* self, GMLInstance*) { qwv2::doors::create_at_rest(self, 0.0, 3.0); }

void plain_door_step(GMLInstance* self, GMLInstance*)
{
    static constexpr qwv2::doors::SwingMotion kMotion{false, -135.0, 3.5, 6.0, true, 0.25};
    qwv2::doors::turn_and_damp(self, kMotion);
}

void plain_door_push_a(GMLInstance* self, GMLInstance* other)
{
    if (player_has_control()) qwv2::doors::player_push(self, other, qwv2::doors::kPushRuleA);
}

void plain_door_push_b(GMLInstance* self, GMLInstance* other)
{
    if (player_has_control()) qwv2::doors::player_push(self, other, kPlainPushRuleB);
}

void door_pusher_contact(GMLInstance* self, GMLInstance* other)
{
    qwv2::doors::pusher_push(self, other, qwv2::doors::kPushRuleB);
}
