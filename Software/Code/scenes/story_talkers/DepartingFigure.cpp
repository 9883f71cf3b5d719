/*
 * Plays a figure's frames, walks it away and then frees the player. Step takes one branch per
 * call, in the order pause, frames, walk, release, and an open weapon choice screen halts the
 * whole chain.
 */
#include "Software/Code/scenes/story_talkers/DepartingFigure.h"

#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace talk_departing_figure {

using namespace gml::script;
using namespace qwv2::catalogue;
using namespace qwv2::characters;
using namespace qwv2::talkers;

constexpr double kLastFrame = 12;
constexpr double kStopY = 760;

void hold_facing_up()
{
    gml::GMLInstance* p = player();
    if (p == nullptr) return;
    // Repeated in each step of the pause and the frames. The walk no longer calls this, and
    // control stays as it was left until the release.
    set_first_player_control(0);
    set(p, VariableId::aim_direction, 90);
}

}  // namespace talk_departing_figure

void objSceneDepartingFigure_Create(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_departing_figure;
    set(self, Builtin::image_speed, 0);
    set(self, VariableId::wait_steps, 40);
    set(self, VariableId::arrival_state, 0);
}

void objSceneDepartingFigure_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    using namespace talk_departing_figure;
    if (exists(ObjectId::objWeaponChoiceScreen)) return;
    const double wait = get(self, VariableId::wait_steps);
    // The pause lasts 40 steps and the frames about 120, at 0.1 a step up to 12. The release is
    // marked as done only when the control call reports success; otherwise it is tried again in
    // the next step.
    if (wait > 0) {
        hold_facing_up();
        set(self, VariableId::wait_steps, wait - 1);
    } else if (get(self, Builtin::image_index) < kLastFrame) {
        hold_facing_up();
        set(self, Builtin::image_index, get(self, Builtin::image_index) + 0.1);
    } else if (y_of(self) < kStopY) {
        set(self, Builtin::y, y_of(self) + 1);
        set(self, Builtin::x, x_of(self) + 1);
        set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), 90, 5));
    } else if (get(self, VariableId::arrival_state) == 0 && set_first_player_control(1)) {
        set(self, VariableId::arrival_state, 1);
    }
}
