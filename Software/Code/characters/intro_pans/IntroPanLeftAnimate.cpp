/*
 * Pans first and animates second, then cues the title card. Create sets image_speed to 0, so the
 * sprite holds its frame during the pan and step alone moves it afterwards.
 */
#include "Software/Code/characters/intro_pans/IntroPanLeftAnimate.h"

#include "Software/Code/characters/intro_pans/IntroPanCue.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::VariableId;

constexpr double kPanLeftAnimateLastFrame = 18;
constexpr double kPanLeftAnimateSpeed = 0.15;

}  // namespace

void objIntroPanLeftAnimate_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::state, 0.0);
}

void objIntroPanLeftAnimate_Step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::state) != 0) return;
    // A camera already at 0 or less skips the pan. The animation then takes about 120 steps, 18
    // frames at 0.15 each.
    if (const double left = global_number(GlobalSlot::camera_left); left > 0) {
        set_global(GlobalSlot::camera_left, left - 1.0);
    } else if (const double frame = get(self, Builtin::image_index); frame < kPanLeftAnimateLastFrame) {
        set(self, Builtin::image_index, frame + kPanLeftAnimateSpeed);
    } else {
        qwv2::player::cue_scene_title_card(self);
    }
}
