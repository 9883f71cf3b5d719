/*
 * Runs a scripted character whose progress sits in talk_step, while scene_trigger_flag decides
 * when it may begin. talk_leave_step is the driver: it shows the character, calls talk_to until
 * the sixth part has started, waits for the dialogue controller to go, then hands control back and
 * walks the character off. The alarm and animation-end handlers alternate idle runs with pauses.
 * They and the draw handler tell the phase from the current sprite.
 */
#include "Software/Code/world/static_props/TalkThenLeaveNpc.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/characters/RoomClear.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "catalogue/Globals.h"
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

// talk_step counts the parts started: 0 to 5 is also the next part to play, 6 means the last has
// started, and 7 that control has been handed back.
constexpr double kLeaveParts = 6;
constexpr double kLeaveDone = 7;
constexpr double kTopStrip = 64;
constexpr double kLeaveAngle = 70;
constexpr double kIdleSpeed = 0.125;

bool is_sprite(GMLInstance* self, SpriteId sprite) { return get(self, Builtin::sprite_index) == ToIndex(sprite); }

void talk_to(GMLInstance* self, GMLInstance* other, GMLInstance* player)
{
    set(player, VariableId::has_control, 0.0);
    set(player, VariableId::aim_follows_cursor, 0.0);
    GMLInstance* first = first_instance(ObjectId::objTalkThenLeaveNpc);
    const double nx = get(first, Builtin::x);
    const double ny = get(first, Builtin::y);
    with_object(ObjectId::objPlayerParent, [nx, ny](GMLInstance* character) {
        const double toward = gml::point_direction(get(character, Builtin::x), get(character, Builtin::y), nx, ny);
        set(character, VariableId::aim_direction,
            angle_turn_towards(get(character, VariableId::aim_direction), toward, 5));
    });
    const double facing = gml::point_direction(get(self, Builtin::x), get(self, Builtin::y), get(player, Builtin::x),
                                               get(player, Builtin::y));
    set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), facing, 5));
    set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_1926));
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, 0.0);
    // The turns above go on while one of the first five parts is open; only starting the next one
    // waits for the controller to go. Once the sixth has started, talk_to is no longer called.
    if (exists(ObjectId::objDialogueController)) return;
    Value part(get(self, VariableId::talk_step)), ignored;
    dialogue_start(ignored.out(), self, other, part.get());
    set(self, VariableId::talk_step, get(self, VariableId::talk_step) + 1);
}

}  // namespace

void talk_leave_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_angle, 270.0);
    set(self, Builtin::visible, 0.0);
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::talk_step, 0.0);
}

void talk_leave_alarm(GMLInstance* self, GMLInstance*)
{
    // An alarm still pending when the talk or the walk has changed the sprite must not restart the
    // animation.
    if (is_sprite(self, SpriteId::sprite_210)) set(self, Builtin::image_speed, kIdleSpeed);
}

void talk_leave_animation_end(GMLInstance* self, GMLInstance*)
{
    if (!is_sprite(self, SpriteId::sprite_210)) return;
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_index, 0.0);
    // Rests 100 to 300 steps on frame 0 before the next idle run.
    qwv2::props::set_alarm(self, 0, gml::random_real(200) + 100);
}

void talk_leave_step(GMLInstance* self, GMLInstance* other)
{
    if (qwv2::characters::no_enemies_left())
        with_object(ObjectId::objSwingDoorB, [](GMLInstance* door) { set(door, Builtin::solid, 0.0); });
    GMLInstance* player = qwv2::characters::first_player();
    if (global_number(GlobalSlot::scene_trigger_flag) == 1.0) {
        if (get(self, Builtin::visible) == 0.0) {
            set(self, Builtin::visible, 1.0);
            set(self, Builtin::image_speed, kIdleSpeed);
        }
        if (player != nullptr && get(player, Builtin::y) < kTopStrip && get(self, VariableId::talk_step) < kLeaveParts)
            talk_to(self, other, player);
    }
    // Starting the sixth part already puts talk_step at 6, so the controller check is what keeps
    // the player held until that part closes.
    if (get(self, VariableId::talk_step) < kLeaveParts || exists(ObjectId::objDialogueController)) return;
    if (get(self, VariableId::talk_step) == kLeaveParts) {
        set(self, VariableId::talk_step, kLeaveDone);
        if (player != nullptr) {
            set(player, VariableId::has_control, 1.0);
            set(player, VariableId::aim_follows_cursor, 1.0);
        }
    }
    // Walking needs exact equality, so the turn below has to end on 70 itself. From then on the
    // angle stays put and this branch runs every step.
    if (get(self, Builtin::image_angle) == kLeaveAngle) {
        set(self, Builtin::speed, 3.0);
        set(self, Builtin::direction, kLeaveAngle);
        set(self, Builtin::image_speed, 0.2);
        set(self, Builtin::sprite_index, ToIndex(SpriteId::sprite_207));
    } else {
        set(self, Builtin::image_angle, angle_turn_towards(get(self, Builtin::image_angle), kLeaveAngle, 10));
    }
}

void talk_leave_draw(GMLInstance* self, GMLInstance*)
{
    if (is_sprite(self, SpriteId::sprite_207)) {
        qwv2::props::SpriteDraw legs = qwv2::props::self_sprite_draw(self);
        legs.sprite = ToIndex(SpriteId::sprite_299);
        legs.frame *= 2;
        // Copied after the sprite and frame are set, so the shadow has the pose of the legs: frame
        // 1.5 of the body gives frame 3 for both.
        qwv2::props::SpriteDraw legsShadow = legs;
        legsShadow.x += 1;
        legsShadow.y += 1;
        legsShadow.colour = 0;
        legsShadow.alpha = 0.5;
        // Both shadows go down before the legs and the body, or the body's shadow would darken the
        // legs.
        qwv2::props::draw_sprite_with(legsShadow);
        qwv2::props::draw_shadow_of(self, 1);
        qwv2::props::draw_sprite_with(legs);
        qwv2::props::draw_own_sprite(self);
        return;
    }
    qwv2::props::draw_shadow_of(self, 1);
    qwv2::props::draw_own_sprite(self);
}
