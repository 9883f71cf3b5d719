/*
 * Holds a double still through a countdown, then starts one dialogue and leaves the rest of the
 * scene to the shared rise step, with state as the hand-over mark between them.
 */
#include "Software/Code/characters/scene_doubles/OneLineSceneDouble.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "Software/Code/characters/scene_doubles/TalkingSceneDoubles.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kOneLineWait = 60.0;
constexpr double kOneLinePose = ToIndex(SpriteId::sprite_3443);
constexpr double kOneLineSpeed = 0.1;

}  // namespace

void objOneLineSceneDouble_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::state, 0.0);
    set(self, Builtin::image_speed, kOneLineSpeed);
    set(self, VariableId::countdown, kOneLineWait);
}

void objOneLineSceneDouble_Step(GMLInstance* self, GMLInstance*)
{
    // The state test comes first, so the countdown is touched only in state 0: 60 calls answer
    // true and the 61st lets the dialogue start.
    if (get(self, VariableId::state) == 0.0 && !qwv2::player::count_down(self)) {
        set(self, Builtin::sprite_index, kOneLinePose);
        set(self, Builtin::image_speed, kOneLineSpeed);
        // Must come before the shared step below, which takes state 1 with no dialogue controller
        // as the sign that the talk is over.
        qwv2::player::start_dialogue(self, 0.0);
        set(self, VariableId::state, 1.0);
    }
    qwv2::player::talking_double_rise_step(self);
}
