/*
 * Create starts a countdown and stops the sprite's own animation; each Step then does one thing:
 * count, advance the frame by hand, or put objPlayerTurner in place and destroy the double.
 */
#include "Software/Code/characters/scene_doubles/TimedRiseSceneDouble.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kTimedRiseWait = 60.0;
constexpr double kTimedRiseLastFrame = 27.0;
constexpr double kTimedRiseStep = 0.15;

}  // namespace

void objTimedRiseSceneDouble_Create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::countdown, kTimedRiseWait);
    set(self, Builtin::image_speed, 0.0);
}

void objTimedRiseSceneDouble_Step(GMLInstance* self, GMLInstance*)
{
    if (qwv2::player::count_down(self)) return;
    const double frame = get(self, Builtin::image_index);
    // The last advance may overshoot: 26.95 becomes 27.1, and the hand-over follows on the next
    // step.
    if (frame < kTimedRiseLastFrame) {
        set(self, Builtin::image_index, frame + kTimedRiseStep);
        return;
    }
    // Without a new character only the facing is skipped; the double is still destroyed.
    if (GMLInstance* character = qwv2::player::replace_at_self(self, ObjectId::objPlayerTurner))
        set(character, VariableId::facing, get(self, Builtin::image_angle));
    gml::instance_destroy(self);
}
