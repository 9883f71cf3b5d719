/*
 * Keeps the menu backdrop supplied with scenery through alarms 0 to 3 of one instance.
 * menu_backdrop_alarms_arm starts all four; after that each handler creates one object and arms
 * its own alarm again with a new random wait.
 */
#include "Software/Code/controls_config/MenuBackdropAlarms.h"

#include <cstdint>

#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;

constexpr int32_t kFirstDrifterSteps = 300;

// An alarm's steps are whole: base + random(spread), truncated.
void backdrop_alarm_arm(gml::GMLInstance* self, int32_t alarm, double base, double spread)
{
    // An instance without alarm storage is left alone, so the handlers still create their object
    // but nothing is scheduled.
    if (self->alarms == nullptr) return;
    // With base 150 and spread 350 the wait lies between 150 and 500 steps; a random 212.7 gives
    // 362.
    gml::instance_alarm_set_steps(self->alarms, alarm, static_cast<int32_t>(base + gml::random_real(spread)));
}

double backdrop_room_width() { return gml::value_number(&gml::room_width_global()); }
double backdrop_room_height() { return gml::value_number(&gml::room_height_global()); }

}  // namespace

void menu_scenery_near_alarm(gml::GMLInstance* self, gml::GMLInstance*)
{
    // An alarm runs out once, so without this call the near scenery would appear a single time.
    backdrop_alarm_arm(self, 0, 150, 350);
    create(backdrop_room_width(), 0, ObjectId::objOptionsSceneryNear);
}

void menu_scenery_mid_alarm(gml::GMLInstance* self, gml::GMLInstance*)
{
    backdrop_alarm_arm(self, 1, 176, 400);
    create(backdrop_room_width(), 0, ObjectId::objOptionsSceneryMid);
}

void menu_scenery_far_alarm(gml::GMLInstance* self, gml::GMLInstance*)
{
    backdrop_alarm_arm(self, 2, 160, 40);
    create(backdrop_room_width(), 30, ObjectId::objOptionsSceneryFar);
}

void menu_drifter_spawn(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double height = backdrop_room_height();
    // Starts 240 pixels left of the room, somewhere in the lower 70 percent of its height: in a
    // room 1000 high, y lies between 300 and 1000.
    create(-240, height * 0.3 + gml::random_real(height * 0.7), ObjectId::objOptionsDrifter);
    backdrop_alarm_arm(self, 3, 200, 150);
}

// The waits for alarms 0 to 2 repeat the numbers in their handlers, so a change to one belongs in
// both places.
void menu_backdrop_alarms_arm(gml::GMLInstance* self)
{
    backdrop_alarm_arm(self, 0, 150, 350);
    backdrop_alarm_arm(self, 1, 176, 400);
    backdrop_alarm_arm(self, 2, 160, 40);
    // The first drifter comes after a fixed 300 steps; later ones follow after 200 to 350.
    if (self->alarms != nullptr) gml::instance_alarm_set_steps(self->alarms, 3, kFirstDrifterSteps);
}
