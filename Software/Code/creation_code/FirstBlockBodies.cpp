/*
 * Each body only picks a shape template and gives it values as template arguments, so the numbers
 * are fixed at build time and the two instances are the only run-time input.
 */
#include "Software/Code/creation_code/FirstBlockBodies.h"

#include "Software/Code/creation_code/BodyShapes.h"

using namespace qwv2::creation_code;
using gml::GMLInstance;
using enum qwv2::catalogue::RoomId;
using enum qwv2::catalogue::ObjectId;

// --- exits ------------------------------------------------------------------------

void icc_139_122103(GMLInstance* s, GMLInstance* o)
{
    exit_body<ExitRow{.target = next_target(), .moveDx = 2, .entryX = fixed(-960), .entryY = 256, .probeY = 2}>(s, o);
}

// --- props ------------------------------------------------------------------------

void icc_169_125453(GMLInstance* s, GMLInstance* o) { angle_body<285>(s, o); }
void icc_65_106494(GMLInstance* s, GMLInstance* o) { angle_body<225>(s, o); }
