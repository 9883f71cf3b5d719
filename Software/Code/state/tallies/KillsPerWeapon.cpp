/*
 * Passes a reported kill straight to achievement14_check, adding no test.
 */
#include "Software/Code/state/tallies/KillsPerWeapon.h"

#include "Software/Code/state/tallies/AchievementChecks.h"

void weapon_kill_tracker(gml::GMLInstance* self, gml::GMLInstance* other) { achievement14_check(self, other); }
