/*
 * Forwards both instances unchanged to achievement14_check and keeps no state.
 */
#include "Software/Code/results/KillsPerWeapon.h"

#include "Software/Code/results/AchievementChecks.h"

void weapon_kill_tracker(gml::GMLInstance* self, gml::GMLInstance* other) { achievement14_check(self, other); }
