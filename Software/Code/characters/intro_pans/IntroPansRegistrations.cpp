// The intro pan objects' tables: objects 2060, 2064, 2065 and 2069.
#include "Software/Code/base/Registration.h"
#include "Software/Code/characters/intro_pans/IntroPanDown.h"
#include "Software/Code/characters/intro_pans/IntroPanDownWait.h"
#include "Software/Code/characters/intro_pans/IntroPanLeft.h"
#include "Software/Code/characters/intro_pans/IntroPanLeftAnimate.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// clang-format off
constexpr EventEntry kEvents[] = {
    // The intro pan objects.
    {objIntroPanLeftAnimate, gml::kEventCreate, 0, objIntroPanLeftAnimate_Create},
    {objIntroPanLeftAnimate, gml::kEventStep, gml::kStepNormal, objIntroPanLeftAnimate_Step},
    {objIntroPanDownWait, gml::kEventCreate, 0, objIntroPanDownWait_Create},
    {objIntroPanDownWait, gml::kEventStep, gml::kStepNormal, objIntroPanDownWait_Step},
    {objIntroPanDown, gml::kEventCreate, 0, objIntroPanDown_Create},
    {objIntroPanDown, gml::kEventStep, gml::kStepNormal, objIntroPanDown_Step},
    {objIntroPanLeft, gml::kEventCreate, 0, objIntroPanLeft_Create},
    {objIntroPanLeft, gml::kEventStep, gml::kStepNormal, objIntroPanLeft_Step},
};
// clang-format on

}  // namespace

// Hands over the event table under the subsystem's name, with the other three tables empty. Each
// object needs both of its rows: create sets the state that step tests and, for all but
// objIntroPanLeftAnimate, the countdown it waits on. kEvents has static storage, so it outlives
// this call. A new intro pan object needs its create and step rows added there.
SubsystemTables intro_pans_registrations() { return {"intro_pans", kEvents, {}, {}, {}}; }

}  // namespace qwv2
