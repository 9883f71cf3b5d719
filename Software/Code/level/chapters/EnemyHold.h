// The enemy hold controllers objEnemyHoldA (object 2311) and objEnemyHoldB
// (object 2328): invisible, on from their create, they calm every enemy of
// the enemy family (alert_state 0) at the end of every step while their
// hold_enemies is above 0. The level objects that use them take the
// checkpoint save with the hold switched off (enemy_hold_checkpoint), so a
// restart from it begins without the hold while the running level keeps it.
#pragma once

#include "catalogue/Objects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// Create of both: hold_enemies := 1.
void enemy_hold_create(gml::GMLInstance* self, gml::GMLInstance* other);
// End step of both: alert_state := 0 on every live enemy-family instance
// while hold_enemies is above 0.
void enemy_hold_end_step(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::chapters {

// The checkpoint save (tempsave_write) run by `self` with every live
// instance of the hold object switched off, then switched back to the first
// instance's value (0 without an instance). Result 1 when the checkpoint was
// replaced.
double enemy_hold_checkpoint(gml::GMLInstance* self, catalogue::ObjectId hold);

}  // namespace qwv2::chapters
