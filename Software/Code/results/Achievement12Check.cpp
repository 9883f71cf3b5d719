/*
 * The body is empty, so calling it repeatedly changes neither instance.
 */
#include "Software/Code/results/Achievement12Check.h"

void achievement12_check(gml::GMLInstance*, gml::GMLInstance*) {}
