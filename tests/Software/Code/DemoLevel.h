// The demo level's enemies taken away for a test of something else (the
// player's moves, a weapon, a pad): they see, hunt and kill the player, and
// the enemies' own tests run them. The one kept, when given, stays.
#pragma once

#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace demolevel {

inline void take_away_enemies(gml::GMLInstance* kept = nullptr)
{
    using qwv2::catalogue::ObjectId;
    for (ObjectId kind : {ObjectId::objEnemyParent, ObjectId::objEnemyCommonKind})
        gml::script::with_object(kind, [kept](gml::GMLInstance* enemy) {
            if (enemy != kept) gml::instance_destroy(enemy);
        });
    gml::InstanceManager::Instance()->FlushDestroyQueue();
}

}  // namespace demolevel
