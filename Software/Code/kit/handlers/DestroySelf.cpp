/*
 * Queues the caller for destruction and does not touch the other instance.
 */
#include "Software/Code/kit/handlers/DestroySelf.h"

#include "runekiln/lib/object/InstanceBuiltins.h"

void destroy_self_handler(gml::GMLInstance* self, gml::GMLInstance*) { gml::instance_destroy(self); }
