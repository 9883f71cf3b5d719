/*
 * Both partners run on the same variables: state (waiting, talking, finished), count as the next
 * dialogue part to start, and dir. While a partner talks, its step handler calls next_part, which
 * starts a part whenever no dialogue is running, and calls finish once the parts are used up and
 * the last has ended. The proximity partner enters the talking state in its own step; the
 * conversation partner's step acts once state is already talking. The scene pickup stands apart
 * and shares just the scale helper and the player lookup.
 */
#include "Software/Code/world/interaction_points/ConversationPartners.h"

#include "Software/Code/kit/camera/CameraScripts.h"
#include "Software/Code/kit/draw/DrawMarkerSprite.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/world/interaction_points/TalkSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include <span>

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;

constexpr double kPartnerWaiting = 0;
constexpr double kPartnerTalking = 1;
constexpr double kPartnerFinished = 2;
constexpr double kProximityScale = 4;
constexpr double kSpeakerSpeed = 0.1;
constexpr double kSpeakerSprite = ToIndex(SpriteId::sprite_3478);
constexpr double kSpeakerShown = ToIndex(SpriteId::sprite_3474);
constexpr double kPickupPose = ToIndex(SpriteId::sprite_3482);
constexpr double kPickupScale = 2;
constexpr double kPickupMarkerBelow = 32;
constexpr double kPickupBob = 4;
constexpr double kMarkerStep = 4;
constexpr RoomId kConversationOwnEndRooms[] = {RoomId::room_251};
constexpr RoomId kProximityOwnEndRooms[] = {RoomId::room_252, RoomId::room_255};

bool in_rooms(std::span<const RoomId> rooms)
{
    for (RoomId room : rooms)
        if (current_room() == ToIndex(room)) return true;
    return false;
}

// The number of parts; a count the room never set reads as 0.
double part_count(GMLInstance* self)
{
    // The tag is checked before the value is converted. With 0 parts next_part returns false at
    // once, so a partner that is talking finishes without any dialogue.
    const gml::GMLValue* count = slot(self, VariableId::part_count);
    return gml::value_tag(count) == gml::ValueTag::Undefined ? 0 : gml::value_number(count);
}

void set_scales(GMLInstance* self, double scale)
{
    set(self, Builtin::image_xscale, scale);
    set(self, Builtin::image_yscale, scale);
}

// The next part when none is shown; true while parts are left (shown or
// still to start).
bool next_part(GMLInstance* self, GMLInstance* other)
{
    const double count = get(self, VariableId::count);
    // With 2 parts, count goes from 0 to 1 to 2 as they start. From then on this returns false
    // while the last part is still on screen, so callers must also check that no dialogue is
    // running before they finish.
    if (count >= part_count(self)) return false;
    if (!qwv2::interaction::dialogue_running()) {
        qwv2::interaction::start_dialogue(self, other, count);
        set(self, VariableId::count, count + 1);
    }
    return true;
}

// After the last part: the player let go, the end recorded on the partner
// in its own rooms, else on the level objective.
void finish(GMLInstance* self, std::span<const RoomId> ownEndRooms)
{
    // Without a player the end is still recorded, so the scene can go on.
    if (GMLInstance* player = qwv2::characters::first_player()) {
        set(player, VariableId::in_control, 1.0);
        set(player, VariableId::face_cursor, 1.0);
    }
    if (in_rooms(ownEndRooms)) set(self, VariableId::done, 1.0);
    else set_global(GlobalSlot::objective_done, 1.0);
    set(self, VariableId::state, kPartnerFinished);
}

// The partner plays its frames only while its own speaker's line is shown.
void speaker_animation(GMLInstance* self)
{
    // Returns without touching the animation when no dialogue runs, so a partner left moving at
    // the end has to be stopped by its caller.
    if (!qwv2::interaction::dialogue_running() || get(self, Builtin::sprite_index) != kSpeakerSprite) return;
    GMLInstance* controller = first_instance(ObjectId::objGameController);
    if (controller != nullptr && get(controller, VariableId::shown_sprite) == kSpeakerShown) {
        set(self, Builtin::image_speed, kSpeakerSpeed);
        return;
    }
    set(self, Builtin::image_index, 0.0);
    set(self, Builtin::image_speed, 0.0);
}

void partner_start_values(GMLInstance* self, double count)
{
    set(self, VariableId::count, count);
    set(self, VariableId::dir, 0.0);
    set(self, VariableId::state, kPartnerWaiting);
    set(self, Builtin::image_speed, 0.0);
}

}  // namespace

void conversation_partner_create(GMLInstance* self, GMLInstance*) { partner_start_values(self, 0); }

void conversation_partner_step(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::state) == kPartnerTalking) {
        const bool running = qwv2::interaction::dialogue_running();
        GMLInstance* player = qwv2::characters::first_player();
        // count rises as a part starts, so this branch is left once the last part has begun, and
        // the view is not steered during that part.
        if (get(self, VariableId::count) < part_count(self)) {
            if (running && player != nullptr) {
                // Half way between the two: a partner at x 100 and a player at x 200 give 150.
                Value cx((get(self, Builtin::x) + get(player, Builtin::x)) * 0.5);
                Value cy((get(self, Builtin::y) + get(player, Builtin::y)) * 0.5), ignored;
                camera_follow_point(ignored.out(), self, other, cx.get(), cy.get());
            }
            next_part(self, other);
        } else if (!running) {
            // The frames are stopped here because speaker_animation below does nothing once the
            // dialogue is over.
            finish(self, kConversationOwnEndRooms);
            set(self, Builtin::image_speed, 0.0);
            set(self, Builtin::image_index, 0.0);
        }
    }
    speaker_animation(self);
}

void proximity_partner_create(GMLInstance* self, GMLInstance*)
{
    partner_start_values(self, current_room() == ToIndex(RoomId::room_252) ? 1 : 0);
}

void proximity_partner_step(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::state) == kPartnerWaiting) {
        // The scale enlarges the mask for the overlap test alone. It is set back to 1 within the
        // same step, touched or not, so the partner is not drawn at four times its size.
        set_scales(self, kProximityScale);
        GMLInstance* player = qwv2::characters::first_player();
        if (player != nullptr &&
            place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent)) {
            set(self, VariableId::state, kPartnerTalking);
            set(player, VariableId::in_control, 0.0);
            set(player, VariableId::face_cursor, 0.0);
            set(player, VariableId::legs_frame, 0.0);
            set(player, VariableId::dir,
                gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(self, Builtin::x),
                                     get(self, Builtin::y)));
        }
        set_scales(self, 1);
    }
    // The state is read again, so a partner touched just now starts its first part in this same
    // step.
    if (get(self, VariableId::state) != kPartnerTalking) return;
    if (!next_part(self, other) && !qwv2::interaction::dialogue_running()) finish(self, kProximityOwnEndRooms);
}

void scene_pickup_2044_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::interaction::draw_shadow_and_body(self);
    const double dir = get(self, VariableId::dir);
    // The marker swings 4 pixels either way around a point 32 below the item, one full swing in 90
    // draws.
    draw_marker_sprite(1, get(self, Builtin::x),
                       get(self, Builtin::y) + kPickupMarkerBelow + gml::lengthdir_x(kPickupBob, dir), 0);
    set(self, VariableId::dir, dir + kMarkerStep);
}

void scene_pickup_2044_press(GMLInstance* self, GMLInstance*)
{
    set_scales(self, kPickupScale);
    GMLInstance* player = qwv2::characters::first_player();
    // The result is kept in a variable so that the scale can be restored before the early return;
    // otherwise a failed press would leave the item at double size.
    const bool taken = player != nullptr &&
                       place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent);
    set_scales(self, 1);
    if (!taken) return;
    set(player, Builtin::sprite_index, kPickupPose);
    gml::instance_destroy(self);
}
