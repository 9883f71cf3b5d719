/*
 * Leads a talker up to a figure, through a conversation and into a swap of that figure for a
 * playable character. The talker's scene_state is 0 during the approach, then counts through the
 * dialogues, and from 14 on only the end of the last one is awaited. The figure is looked up again
 * on each step, and its own scene_state is separate from the talker's.
 */
#include "Software/Code/scenes/story_talkers/ApproachingTalker.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_approaching_talker {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr double kLastStarted = 14;

void walk_up(gml::GMLInstance* self, gml::GMLInstance* figure)
{
    pull_camera(self, x_of(self), y_of(self) - 32);
    // With the figure at y 200 the talker climbs one pixel a step to y 232; the turn and the pause
    // below start only then.
    if (y_of(self) > y_of(figure) + 32) {
        set(self, Builtin::y, y_of(self) - 1);
        set(self, Builtin::image_index, get(self, Builtin::image_index) + 0.1);
        set(self, VariableId::step_cycle, get(self, VariableId::step_cycle) + 0.2);
        return;
    }
    const double toward = gml::point_direction(x_of(self), y_of(self), x_of(figure), y_of(figure));
    set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), toward, 5));
    // The turn above goes on during the pause, so 30 steps of up to 5 degrees allow about 150
    // degrees before dialogue 0 starts.
    const double wait = get(self, VariableId::wait_steps);
    if (wait > 0) {
        set(self, VariableId::wait_steps, wait - 1);
        return;
    }
    start_talk(self, 0);
    set(self, VariableId::scene_state, 1);
}

void hand_over(gml::GMLInstance* figure)
{
    set_global(GlobalSlot::kill_score, 0);
    const double made = create(x_of(figure), y_of(figure), ObjectId::objPlayableHeir);
    set(figure, VariableId::linked_instance, made);
    // The new character takes its aim from the figure's angle, so the swap keeps the facing. This
    // has to be read before the figure is destroyed.
    if (gml::GMLInstance* heir = instance_of(made))
        set(heir, VariableId::aim_direction, get(figure, Builtin::image_angle));
    set_global(GlobalSlot::level_exit_open, 1);
    set(figure, VariableId::scene_state, 15);
    // Destroying the figure also keeps the swap from repeating: the talker stays in its last
    // state, but later steps find no figure left.
    gml::instance_destroy(figure);
}

}  // namespace talk_approaching_talker

void objApproachingTalker_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_approaching_talker;
    set(self, VariableId::scene_state, 0);
    set(self, Builtin::image_angle, 90);
    set(self, VariableId::wait_steps, 30);
    Value x(x_of(self)), y(y_of(self)), ignored;
    camera_centre_on_point(ignored.out(), self, self, x.get(), y.get());
    set(self, VariableId::step_cycle, 0);
    set(self, Builtin::image_speed, 0);
}

void objApproachingTalker_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_approaching_talker;
    gml::GMLInstance* figure = first_instance(ObjectId::objSceneStandingFigure);
    const double state = get(self, VariableId::scene_state);
    if (state == 0) {
        if (figure != nullptr) walk_up(self, figure);  // without its figure the scene waits
    } else if (state < kLastStarted) {
        pull_camera(self, x_of(self) + 64, y_of(self) - 32);
        start_next_dialogue(self, talk(), VariableId::scene_state, 0);
        // The state is read again because start_next_dialogue works on it. A figure whose
        // image_speed is not 0 is left alone until its animation has stopped.
        if (get(self, VariableId::scene_state) > 9 && figure != nullptr && get(figure, Builtin::image_speed) == 0) {
            set(figure, Builtin::sprite_index, ToIndex(SpriteId::sprPreviewHeir));
            const double toward = gml::point_direction(x_of(figure), y_of(figure), x_of(self), y_of(self));
            set(figure, Builtin::image_angle, angle_turn_towards(get(figure, Builtin::image_angle), toward, 10));
        }
    } else if (!dialogue_running()) {
        // No dialogue is started from state 14 on, so this is reached once the last one has ended.
        with_object(ObjectId::objSceneStandingFigure, [](gml::GMLInstance* f) { hand_over(f); });
    }
}

void objApproachingTalker_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_approaching_talker;
    qwv2::props::SpriteDraw legs = qwv2::props::self_sprite_draw(self);
    // The legs take over the body's draw settings with only the sprite and frame replaced, and are
    // drawn first so that the body covers them.
    legs.sprite = ToIndex(SpriteId::sprite_76);
    legs.frame = get(self, VariableId::step_cycle);
    qwv2::props::draw_sprite_with(legs);
    qwv2::props::draw_sprite_with(qwv2::props::self_sprite_draw(self));
}
