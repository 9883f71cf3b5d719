// The lock-on natives: the aim locks onto an enemy (global.aim_target, -1234
// for none), chosen among the live instances of objEnemyParent and its
// descendants. Both answer like built-ins and never fail on their arguments.
#pragma once

#include "runekiln/lib/value/GMLValue.h"

// (x, y, mode): releases a live lock; otherwise locks onto the enemy nearest
// to (x, y), within 32 pixels while global.stick_aim is 0 (the first of
// equally near ones wins), and then sets the lock-on stick latch so that a
// stick still pushed does not move the fresh lock. Every mode is taken as 0.
gml::GMLValue* lock_on_pick_nearest(gml::GMLValue* result, const gml::GMLValue* x, const gml::GMLValue* y,
                                    const gml::GMLValue* mode);
// (dx, dy): moves a live lock to the enemy nearest to the ray from the
// locked one along (dx, dy) (y down), within 1000 pixels of the ray; enemies
// behind the locked one are skipped, one level with it counts. The lock
// stays when no enemy qualifies or the direction has no length.
gml::GMLValue* lock_on_switch_target(gml::GMLValue* result, const gml::GMLValue* dx, const gml::GMLValue* dy);
