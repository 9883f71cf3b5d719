/*
 * Takes a scene through its stages without a state variable: the countdown, the flag in
 * scene_dialogue_index, the dialogue controller and the frame number are tested in that order, and
 * each of these tests that holds ends the step. A stage therefore begins only when the ones before
 * it are finished. At the end objPlayerTurner is made where the slide has brought the double, and
 * the double is destroyed.
 */
#include "Software/Code/characters/scene_doubles/SlideDownSceneDouble.h"

#include "Software/Code/characters/scene_doubles/SceneDoubleSupport.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kSlideDownWaitSprite = ToIndex(SpriteId::sprite_3387);
constexpr double kSlideDownRiseSprite = ToIndex(SpriteId::sprite_3388);
constexpr double kSlideDownSpeed = 0.125;
constexpr double kSlideDownWait = 80.0;
constexpr double kSlideDownRiseFrame = 4.0;
constexpr double kSlideDownSlide = 0.5;
constexpr double kSlideDownFacingUp = 90.0;

}  // namespace

void objSlideDownSceneDouble_Create(GMLInstance* self, GMLInstance*)
{
    qwv2::player::camera_centre(self, get(self, Builtin::x), get(self, Builtin::y));
    set(self, Builtin::image_speed, kSlideDownSpeed);
    set(self, VariableId::countdown, kSlideDownWait);
    set(self, VariableId::scene_dialogue_index, 0.0);
}

void objSlideDownSceneDouble_Step(GMLInstance* self, GMLInstance*)
{
    if (qwv2::player::count_down(self)) return;
    // Serves as a flag, 0 then 1, so the dialogue is started once. The first 80 steps go to the
    // countdown and the 81st gets here.
    if (get(self, VariableId::scene_dialogue_index) == 0.0) {
        qwv2::player::start_dialogue(self, 0.0);
        set(self, VariableId::scene_dialogue_index, 1.0);
        return;
    }
    if (qwv2::player::dialogue_running()) return;
    // No longer holds after the swap, so later steps don't put the frame back to 0.
    if (get(self, Builtin::sprite_index) == kSlideDownWaitSprite) {
        set(self, Builtin::sprite_index, kSlideDownRiseSprite);
        set(self, Builtin::image_index, 0.0);
    }
    const double frame = get(self, Builtin::image_index);
    // image_speed keeps the 0.125 from create, so the runtime's own advance comes on top of this
    // one. How far the double slides depends on both, at half a pixel a step.
    if (frame < kSlideDownRiseFrame) {
        set(self, Builtin::image_index, frame + kSlideDownSpeed);
        set(self, Builtin::y, get(self, Builtin::y) + kSlideDownSlide);
        return;
    }
    create(get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerTurner);
    set(first_instance(ObjectId::objPlayerTurner), VariableId::facing, kSlideDownFacingUp);
    with_object(ObjectId::objPlayerTurner, [](GMLInstance* turner) { qwv2::player::move_down_out_of_solids(turner); });
    gml::instance_destroy(self);
}
