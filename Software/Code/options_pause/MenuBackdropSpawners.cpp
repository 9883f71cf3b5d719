/*
 * Keeps elements crossing the menu backdrop through four alarm chains that feed themselves.
 * menu_backdrop_arm_alarms starts the chains, and from then on each handler creates one element
 * and sets its own alarm again through arm. The caller's alarms are the only state, so a handler
 * that did not re-arm would end its chain.
 */
#include "Software/Code/options_pause/MenuBackdropSpawners.h"

#include <cmath>

#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/InstanceAlarms.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using qwv2::catalogue::ObjectId;

// An alarm keeps its value cut toward zero as its count of steps.
void arm(gml::GMLInstance* self, int32_t alarm, double steps)
{
    // An instance without alarms is skipped. A delay of 163.8 becomes 163 steps.
    if (self->alarms != nullptr) gml::instance_alarm_set_steps(self->alarms, alarm, static_cast<int32_t>(std::trunc(steps)));
}

double backdrop_room_width() { return gml::value_number(&gml::room_width_global()); }
double backdrop_room_height() { return gml::value_number(&gml::room_height_global()); }

}  // namespace

void backdrop_spawn_fast(gml::GMLInstance* self, gml::GMLInstance*)
{
    arm(self, 0, 150 + gml::random_real(350));
    gml::script::create(backdrop_room_width(), 0, ObjectId::objBackdropDrifterFast);
}

void backdrop_spawn_medium(gml::GMLInstance* self, gml::GMLInstance*)
{
    arm(self, 1, 176 + gml::random_real(400));
    gml::script::create(backdrop_room_width(), 0, ObjectId::objBackdropDrifterMedium);
}

void backdrop_spawn_slow(gml::GMLInstance* self, gml::GMLInstance*)
{
    arm(self, 2, 160 + gml::random_real(40));
    gml::script::create(backdrop_room_width(), 30, ObjectId::objBackdropDrifterSlow);
}

void backdrop_spawn_rightward(gml::GMLInstance* self, gml::GMLInstance*)
{
    const double height = backdrop_room_height();
    // Keeps the start in the lower 70 % of the room: a height of 1000 gives y from 300 up to 1000.
    const double y = height * 0.3 + gml::random_real(height * 0.7);
    gml::script::create(-240, y, ObjectId::objBackdropDrifterRightward);
    arm(self, 3, 200 + gml::random_real(150));
}

namespace qwv2 {

void menu_backdrop_arm_alarms(gml::GMLInstance* self)
{
    arm(self, 0, 150 + gml::random_real(350));
    arm(self, 1, 176 + gml::random_real(400));
    arm(self, 2, 160 + gml::random_real(40));
    // Fixed, so only the first three alarms draw random numbers here.
    arm(self, 3, 300);
}

}  // namespace qwv2
