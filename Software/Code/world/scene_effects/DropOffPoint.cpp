/*
 * Draws a drop-off point and, in one room, plays a sequence in which the player throws an item
 * down and the level closes. The step function takes stage from waiting through thrown to leaving,
 * each block running on into the next within a step. It advances the player's animation itself,
 * and that frame index is the clock of the sequence. The item is remembered in new_inst between
 * throw_item, which creates it, and the later step that sets it moving.
 */
#include "Software/Code/world/scene_effects/DropOffPoint.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/script/ScriptColours.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kDropWaiting = 0;
constexpr double kDropThrown = 1;
constexpr double kDropLeaving = 2;
constexpr double kDropStep = 0.15;
constexpr double kDropReleaseFrame = 5;
constexpr double kDropFinalEnd = 35;
constexpr double kDropFadeBack = 14.5;

// Starts the throw: the player loses control and is put on the first frame of the throwing sprite.
// Changing the sprite also keeps this from running twice, because the caller asks for sprite 1929.
// The item appears 12 pixels below the player and is given its speed later, at the release frame.
void throw_item(GMLInstance* self, GMLInstance* player)
{
    set(player, VariableId::has_control, 0.0);
    set(player, VariableId::can_aim, 0.0);
    set(player, VariableId::legs_frame, 0.0);
    set(player, Builtin::image_index, 0.0);
    set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_1805));
    set(player, VariableId::base_angle, 270.0);
    const double item =
        create(get(player, Builtin::x), get(player, Builtin::y) + 12, ObjectId::objClearRoomCollectible);
    set(self, VariableId::new_inst, item);
    if (GMLInstance* thrown = instance_of(item)) {
        set(thrown, VariableId::state, 0.0);
        qwv2::props::set_depth(thrown, 2);
    }
}

void leave_level(GMLInstance* player)
{
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller != nullptr) {
        // closing guards the exit request, so it is written once and an exit already under way is
        // not redirected. The colour_mix addition below stands outside the guard and is made on
        // each call.
        if (get(controller, VariableId::closing) == 0.0) {
            set(controller, VariableId::exit_to_room, 1.0);
            set(controller, VariableId::closing, 1.0);
            set(controller, VariableId::exit_room, ToIndex(RoomId::room_87));
            set(controller, VariableId::exit_change_music, 0.0);
            gml::value_set_string(slot(controller, VariableId::exit_music), TxString(""));
            set(controller, VariableId::exit_stop_music, 1.0);
        }
        set(controller, VariableId::colour_mix, get(controller, VariableId::colour_mix) + kDropFadeBack);
    }
    // Counting from frame 0 at 0.15 a step, the index passes 35 on the 234th call and then stays
    // there.
    if (get(player, Builtin::image_index) < kDropFinalEnd)
        set(player, Builtin::image_index, get(player, Builtin::image_index) + kDropStep);
}

}  // namespace

namespace qwv2::effects {

double drop_off_window_top(double viewTop)
{
    // A tenth of the view's top, so the picture in the window scrolls more slowly than the view.
    // It is brought down to 51 or less: a view top of 1200 gives 120, then 69, then 18. Exactly 51
    // stays, and negative values pass through unchanged.
    double top = viewTop * 0.1;
    while (top > 51) top -= 51;
    return top;
}

}  // namespace qwv2::effects

// state decides whether the step function does anything, and it is 1 only in room_100; elsewhere
// the point is just drawn.
void drop_off_point_create(GMLInstance* self, GMLInstance*)
{
    set(self, VariableId::state, current_room() == ToIndex(RoomId::room_100) ? 1.0 : 0.0);
    set(self, VariableId::stage, kDropWaiting);
}

void drop_off_point_draw(GMLInstance* self, GMLInstance*)
{
    const double sprite = get(self, Builtin::sprite_index);
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    qwv2::props::draw_sprite_with({sprite, 0, x, y});
    qwv2::props::draw_sprite_with({sprite, 1, x, y});
    qwv2::props::set_blend_mode(2);
    set(self, VariableId::yy, qwv2::effects::drop_off_window_top(gml::room_array_number(gml::kViewYView, 0)));
    Value on(1.0), off(0.0);
    // The window is 52 high and may start as low as row 51, so it can reach row 103; repeating
    // wraps the rows that lie past the texture's edge.
    gml::texture_set_repeat(on.get());
    Value texture(ToIndex(SpriteId::sprite_1921)), frame(0.0), left(0.0), top(get(self, VariableId::yy));
    Value width(54.0), height(52.0), px(x - 27), py(y - 27), scale(1.0), angle(0.0), white(kWhite), alpha(1.0);
    gml::draw_sprite_general(texture.get(), frame.get(), left.get(), top.get(), width.get(), height.get(), px.get(),
                             py.get(), scale.get(), scale.get(), angle.get(), white.get(), white.get(), white.get(),
                             white.get(), alpha.get());
    // Repeat and blend mode are drawing state shared with whatever is drawn next, so both are put
    // back.
    gml::texture_set_repeat(off.get());
    qwv2::props::set_blend_mode(0);
}

void drop_off_point_step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::state) != 1.0) return;
    // Contact, tested 12 pixels above the point, is needed only while waiting. Once the stage is
    // above 0 the sequence continues wherever the player is.
    if (!place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y) - 12, ObjectId::objPlayerParent) &&
        get(self, VariableId::stage) <= 0)
        return;
    // The sequence drives the player from here on; without one it waits.
    GMLInstance* player = qwv2::characters::first_player();
    if (player == nullptr) return;
    if (get(self, VariableId::stage) == kDropWaiting) {
        if (get(player, Builtin::sprite_index) == ToIndex(SpriteId::sprite_1929)) throw_item(self, player);
        // Read after throw_item, which has just set it to 0 when the throw begins in this step.
        const double frame = get(player, Builtin::image_index);
        if (frame < qwv2::props::sprite_frames(get(player, Builtin::sprite_index)) - 1)
            set(player, Builtin::image_index, frame + kDropStep);
        else set(self, VariableId::stage, kDropThrown);
        const double now = get(player, Builtin::image_index);
        // True only in the step that crosses frame 5: going from 4.95 to 5.10 passes both tests,
        // while the next step, 5.25, fails the second because 5.10 is not below 5. The amount
        // subtracted must equal the amount added above.
        if (now >= kDropReleaseFrame && now - kDropStep < kDropReleaseFrame) {
            // Looked up again, because the item was created in an earlier step and may be gone by
            // now.
            if (GMLInstance* thrown = instance_of(get(self, VariableId::new_inst))) {
                set(thrown, Builtin::direction, 270.0);
                set(thrown, Builtin::speed, 3.0);
                // From 3 a step, losing 0.15 each, the item slides downward for about 20 steps.
                qwv2::props::set_friction(thrown, 0.15);
            }
        }
    }
    // The index restarts at 0 with the new sprite, since leave_level goes on counting from it in
    // this same step.
    if (get(self, VariableId::stage) == kDropThrown) {
        set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_1937));
        set(player, Builtin::image_index, 0.0);
        set(self, VariableId::stage, kDropLeaving);
    }
    if (get(self, VariableId::stage) == kDropLeaving) leave_level(player);
}
