/*
 * Two figures that open dialogue when the player reaches them, both by testing for it in their
 * step. The side talk point uses its own variables as a counter: a step with the player touching
 * it and no dialogue open either opens the next line or, with the lines used up, ends the talk.
 * The zone talker opens one line, and its talked flag then moves it from waiting with a marker to
 * switching on the prop. Both take an existing dialogue controller as the sign that a dialogue is
 * open.
 */
#include "Software/Code/world/scene_effects/SceneTalkPoints.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kSceneTalkLines = 4;
constexpr double kFacingLeft = 180;
constexpr double kZoneWidth = 80;
constexpr double kZoneHeight = 24;
constexpr double kZoneMarkerStep = 4;

bool scene_dialogue_open() { return exists(ObjectId::objDialogueController); }

void open_scene_line(GMLInstance* self, GMLInstance* other, double line)
{
    Value key(line), ignored;
    dialogue_start(ignored.out(), self, other, key.get());
}

}  // namespace

void scene_side_talk_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::talked, 0.0);
    set(self, VariableId::talk_index, 0.0);
    set(self, VariableId::talk_count, kSceneTalkLines);
}

void scene_side_talk_step(GMLInstance* self, GMLInstance* other)
{
    if (current_room() != ToIndex(RoomId::room_291) || get(self, VariableId::talked) != 0.0) return;
    // The comparison is exact: an angle of 540 would not count as facing left.
    if (get(self, Builtin::image_angle) != kFacingLeft) return;
    if (!place_meeting_at(self, get(self, Builtin::x) - 8, get(self, Builtin::y), ObjectId::objPlayerParent)) return;
    // This wait spaces the lines out. Without it the counter would move on every step of the
    // touch, while the first line was still open.
    if (scene_dialogue_open()) return;
    GMLInstance* player = qwv2::characters::first_player();
    if (get(self, VariableId::talk_index) < get(self, VariableId::talk_count)) {
        set(player, VariableId::has_control, 0.0);
        set(player, VariableId::can_aim, 0.0);
        set(player, VariableId::legs_frame, 0.0);
        set(player, VariableId::base_angle,
            gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(self, Builtin::x),
                                 get(self, Builtin::y)));
        open_scene_line(self, other, get(self, VariableId::talk_index));
        set(self, VariableId::talk_index, get(self, VariableId::talk_index) + 1);
        return;
    }
    set(self, VariableId::talked, 1.0);
    set(player, VariableId::has_control, 1.0);
    set(player, VariableId::can_aim, 1.0);
}

void zone_talker_step(GMLInstance* self, GMLInstance* other)
{
    GMLInstance* prop = first_instance(ObjectId::objTalkUnlockedProp);
    GMLInstance* player = qwv2::characters::first_player();
    if (prop != nullptr && player != nullptr && get(self, VariableId::talked) == 0.0) {
        const double px = get(player, Builtin::x);
        const double py = get(player, Builtin::y);
        const double zx = get(prop, Builtin::x);
        const double zy = get(prop, Builtin::y);
        // The zone lies to the right of and above the prop's origin, edges excluded: a prop at
        // (100, 200) takes x between 100 and 180 and y between 176 and 200.
        if (zx < px && px < zx + kZoneWidth && zy - kZoneHeight < py && py < zy) {
            open_scene_line(self, other, 0);
            set(self, VariableId::talked, 1.0);
        }
    }
    // Repeats on each later step without a dialogue, so active is held at 1 from here on.
    if (prop != nullptr && get(self, VariableId::talked) == 1.0 && !scene_dialogue_open())
        set(prop, VariableId::active, 1.0);
    if (scene_dialogue_open()) {
        set(self, Builtin::image_speed, 0.1);
    } else {
        set(self, Builtin::image_speed, 0.0);
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1202));
    }
}

void zone_talker_animation_end(GMLInstance* self, GMLInstance*)
{
    // Rounding gives 2 for values from 1.5 to 2.5, so about one animation end in fifteen picks
    // sprite 1203.
    const double r = std::round(gml::random_real(15));
    set(self, Builtin::sprite_index, ToIndex(r == 2 ? SpriteId::sprite_1203 : SpriteId::sprite_1202));
}

void zone_talker_draw(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::talked) == 0.0) {
        // base_angle serves as the phase of the marker's sway: x runs between 62 and 66 pixels
        // right of the figure, and at 4 degrees a draw one sway takes 90 draws.
        const double phase = get(self, VariableId::base_angle);
        draw_marker_sprite(2, get(self, Builtin::x) + 64 + gml::lengthdir_x(2, phase), get(self, Builtin::y), 0);
        set(self, VariableId::base_angle, phase + kZoneMarkerStep);
    }
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
}
