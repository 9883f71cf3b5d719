/*
 * Both handlers end the bullet the same way, by destroying the instance that received the event.
 */
#include "Software/Code/weapons/PlayerBullet.h"

#include "runekiln/lib/object/InstanceBuiltins.h"

// The wall arrives as the unnamed second argument and is left untouched, so one handler can serve
// both kinds of wall.
void objPlayerBullet_Collision_Wall(gml::GMLInstance* self, gml::GMLInstance*) { gml::instance_destroy(self); }

void objPlayerBullet_OutsideRoom(gml::GMLInstance* self, gml::GMLInstance*) { gml::instance_destroy(self); }
