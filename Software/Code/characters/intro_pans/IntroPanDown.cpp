/*
 * Runs a camera pan alongside a timed sequence: a countdown, then a prop's animation, then the
 * title card cue. The pan depends on neither the countdown nor the state.
 */
#include "Software/Code/characters/intro_pans/IntroPanDown.h"

#include "Software/Code/characters/intro_pans/IntroPanCue.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr double kPanDownSpeed = 0.15;
constexpr double kPanDownWait = 480;
constexpr double kPanDownBottom = 122;
constexpr double kPanDownPropLastFrame = 8;

}  // namespace

void objIntroPanDown_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kPanDownSpeed);
    set(self, VariableId::state, 0.0);
    set(self, VariableId::countdown, kPanDownWait);
}

void objIntroPanDown_Step(GMLInstance* self, GMLInstance*)
{
    // Placed ahead of the state test so that the camera goes on moving after the cue. It stops at
    // the first value not below 122.
    if (const double top = global_number(GlobalSlot::camera_top); top < kPanDownBottom)
        set_global(GlobalSlot::camera_top, top + 1.0);
    if (get(self, VariableId::state) != 0) return;
    if (const double wait = get(self, VariableId::countdown); wait > 0) {
        set(self, VariableId::countdown, wait - 1.0);
        return;
    }
    GMLInstance* prop = first_instance(ObjectId::objIntroAnimatedProp);
    // A missing prop fails the first test and goes straight to the cue; a present one is advanced
    // by hand each step.
    if (prop != nullptr && get(prop, Builtin::image_index) < kPanDownPropLastFrame) {
        set(prop, Builtin::image_index, get(prop, Builtin::image_index) + kPanDownSpeed);
        return;
    }
    qwv2::player::cue_scene_title_card(self);
}
