/*
 * Answers from which object families exist at the moment of the call, with nothing remembered
 * between calls. The exit tests build on one another, while the collectibles' test stands apart:
 * it counts enemy bullets but not the extra hostile, so the two can disagree.
 */
#include "Software/Code/kit/characters/RoomClear.h"

#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::characters {

using catalogue::ObjectId;

bool no_enemies_left()
{
    return !gml::script::exists(ObjectId::objEnemyParent) && !gml::script::exists(ObjectId::objEnemyDowned);
}

bool room_is_clear() { return no_enemies_left() && !gml::script::exists(ObjectId::objExtraHostile); }

}  // namespace qwv2::characters

namespace qwv2::characters {

bool room_clear_of_fire(bool variants)
{
    using gml::script::exists;
    if (exists(catalogue::ObjectId::objEnemyParent) || exists(catalogue::ObjectId::objEnemyBullet) ||
        exists(catalogue::ObjectId::objEnemyDowned))
        return false;
    return !variants || !exists(catalogue::ObjectId::objPlayerVariantParent);
}

}  // namespace qwv2::characters
