// The catch that every breakable of this folder makes of the projectiles
// that reach it: the catcher names itself in the global hit target, then
// every live projectile of one kind whose own mask, where it stands,
// overlaps the catcher is handed to a visitor, in the projectile object's
// list order. The shot a caught projectile leaves: a grey impact effect
// along the projectile's angle, then the projectile destroyed.
//
// A creation that the instance pool cannot serve gives no instance; nothing
// is written through it, and the work goes on.
#pragma once

#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::devices {

// global hit_target := the catcher's id.
void name_hit_target(gml::GMLInstance* catcher);

// Every live projectile of `projectile` meeting the hit target, in list
// order.
template <class Visit>
void catch_projectiles(gml::GMLInstance* catcher, catalogue::ObjectId projectile, Visit visit)
{
    name_hit_target(catcher);
    const double target = gml::script::get(catcher, gml::script::Builtin::id);
    gml::script::with_object(projectile, [&](gml::GMLInstance* shot) {
        if (gml::script::place_meeting_at(shot, gml::script::get(shot, gml::script::Builtin::x),
                                          gml::script::get(shot, gml::script::Builtin::y), target))
            visit(shot);
    });
}

// The impact effect at the projectile, kept in its `spawned`: grey to dark
// grey, turned and moving along the projectile's angle at random(1).
void leave_impact(gml::GMLInstance* shot);
// leave_impact, then the projectile destroyed; `mark_spent` sets its
// `mode_flag` to 1 after.
void swallow(gml::GMLInstance* shot, bool mark_spent);

// The catcher's scales for the catch (3) and after it (1).
void widen_for_catch(gml::GMLInstance* catcher);
void narrow_after_catch(gml::GMLInstance* catcher);

}  // namespace qwv2::devices
