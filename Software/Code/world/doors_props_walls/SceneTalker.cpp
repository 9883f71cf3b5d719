/*
 * Drives the talker from two separate conditions in one step. An open dialogue decides whether it
 * animates, and with none open its speed and frame are left alone. Its last sprite then makes it
 * lift overlapping props, dialogue or not, toward a limit kept in a global.
 */
#include "Software/Code/world/doors_props_walls/SceneTalker.h"

#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {
namespace scene_talker {

using namespace gml::script;
using gml::GMLInstance;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kOwnCue = ToIndex(SpriteId::sprite_1724);
constexpr double kLastPose = ToIndex(SpriteId::sprite_1727);
constexpr double kTalkAnimation = 0.15;
constexpr double kPushBelow = 6;

}  // namespace scene_talker
}  // namespace

void scene_talker_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace scene_talker;
    if (GMLInstance* dialogue = first_instance(ObjectId::objDialogueController)) {
        if (get(dialogue, VariableId::speaker_sprite) == kOwnCue) {
            set(self, Builtin::image_speed, kTalkAnimation);
        } else {
            set(self, Builtin::image_speed, 0);
            set(self, Builtin::image_index, 0);
        }
    }
    if (get(self, Builtin::sprite_index) != kLastPose) return;
    // The limit must be written before the loop that reads it. With the talker at y 100 it is 106:
    // an overlapping prop at 108 goes to 107, then 106, and stays there because the test is
    // strict.
    set_global(GlobalSlot::push_limit_y, get(self, Builtin::y) + kPushBelow);
    with_object(ObjectId::objScenePushedProp, [](GMLInstance* prop) {
        const double x = get(prop, Builtin::x), y = get(prop, Builtin::y);
        if (place_meeting_at(prop, x, y, ObjectId::objSceneTalker) && y > global_number(GlobalSlot::push_limit_y))
            set(prop, Builtin::y, y - 1);
    });
}
