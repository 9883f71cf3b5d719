#include "Software/Code/results/WeaponKillStandIns.h"

void weapon_kill_tracker(gml::GMLInstance*, gml::GMLInstance*) {}

void achievement17_count(gml::GMLInstance*) {}
