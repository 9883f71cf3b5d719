/*
 * One tally in static storage, shared by all callers.
 */
#include "Software/Code/results/DeathCounterStandIn.h"

namespace {

long deaths = 0;

}  // namespace

void achievement16_count(gml::GMLInstance*, gml::GMLInstance*) { ++deaths; }

long achievement16_deaths() { return deaths; }
