/*
 * Gives events with an empty body a callable handler that touches neither instance.
 */
#include "Software/Code/kit/handlers/EmptyHandler.h"

void empty_handler(gml::GMLInstance*, gml::GMLInstance*) {}
