/*
 * Waits, then starts a row of dialogues one at a time, and leaves the rest of the scene to the
 * shared rise step. Both parts work on the same state variable: the talk here owns state 0 and
 * ends by setting it to 1.
 */
#include "Software/Code/characters/scene_doubles/FourLineSceneDouble.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/characters/scene_doubles/TalkingSceneDoubles.h"
#include "catalogue/InstanceVariables.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kFourLineWait = 60.0;
constexpr double kFourLineSpeed = 0.1;
constexpr double kFourLineLines = 4.0;

void four_line_talk(GMLInstance* self)
{
    const double line = get(self, VariableId::dialogue_index);
    if (line < get(self, VariableId::dialogue_count)) {
        if (!qwv2::player::dialogue_running()) {
            qwv2::player::start_dialogue(self, line);
            set(self, VariableId::dialogue_index, line + 1.0);
        }
    } else {
        set(self, VariableId::state, 1.0);
    }
    qwv2::player::talking_pose_from_controller(self);
}

}  // namespace

void objFourLineSceneDouble_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::state, 0.0);
    set(self, Builtin::image_speed, kFourLineSpeed);
    set(self, VariableId::countdown, kFourLineWait);
    set(self, VariableId::dialogue_index, 0.0);
    set(self, VariableId::dialogue_count, kFourLineLines);
}

void objFourLineSceneDouble_Step(GMLInstance* self, GMLInstance*)
{
    // The countdown is touched only in state 0, and the talk begins once count_down gives false.
    if (get(self, VariableId::state) == 0.0 && !qwv2::player::count_down(self)) four_line_talk(self);
    qwv2::player::talking_double_rise_step(self);
}
