/*
 * Works through pan, wait and shove in order, each phase returning early until it is done, and
 * then cues the title card. No phase number is stored: camera position, countdown, sprite and
 * frame tell the step where it is.
 */
#include "Software/Code/characters/intro_pans/IntroPanLeft.h"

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

constexpr double kPanLeftSpeed = 0.15;
constexpr double kPanLeftWait = 120;
constexpr double kPanLeftEdge = -100;
constexpr double kPanLeftPanSprite = 3442;
constexpr double kPanLeftShoveSprite = 3523;
constexpr double kPanLeftShoveLastFrame = 4;
constexpr double kPanLeftShove = 0.25;

}  // namespace

void objIntroPanLeft_Create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, kPanLeftSpeed);
    set(self, VariableId::state, 0.0);
    set(self, VariableId::countdown, kPanLeftWait);
}

void objIntroPanLeft_Step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::state) != 0) return;
    if (const double left = global_number(GlobalSlot::camera_left); left > kPanLeftEdge) {
        set_global(GlobalSlot::camera_left, left - 1.0);
        return;
    }
    if (const double wait = get(self, VariableId::countdown); wait > 0) {
        set(self, VariableId::countdown, wait - 1.0);
        return;
    }
    // True once, since the swap changes the sprite it tests. Zeroing image_speed leaves the frame
    // to the code below, which already advances it in this same step.
    if (get(self, Builtin::sprite_index) == kPanLeftPanSprite) {
        set(self, Builtin::sprite_index, kPanLeftShoveSprite);
        set(self, Builtin::image_index, 0.0);
        set(self, Builtin::image_speed, 0.0);
    }
    // From 0 the frame passes 4 on the 27th step, at about 4.05, so the prop is moved 6.75 px in
    // all. Without a prop the animation still plays.
    if (const double frame = get(self, Builtin::image_index); frame < kPanLeftShoveLastFrame) {
        set(self, Builtin::image_index, frame + kPanLeftSpeed);
        if (GMLInstance* prop = first_instance(ObjectId::objShovedProp))
            set(prop, Builtin::x, get(prop, Builtin::x) + kPanLeftShove);
        return;
    }
    qwv2::player::cue_scene_title_card(self);
}
