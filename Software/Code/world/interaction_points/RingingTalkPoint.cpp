/*
 * Runs a small state machine around a repeating alarm. Create or the step moves state from silent
 * to ringing and sets the first alarm, and the alarm then keeps setting itself again. An accepted
 * press calls answer, which starts the dialogue, holds the player and makes state negative. From
 * there the step plays the player's pose against the dialogue, and when the pose has run back it
 * gives control back and finishes.
 */
#include "Software/Code/world/interaction_points/RingingTalkPoint.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerHold.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/draw/MarkerBob.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "Software/Code/world/doors_props_walls/PlayerFollowing.h"
#include "Software/Code/world/interaction_points/TalkSupport.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/resources/SoundBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;
using qwv2::characters::MaskTest;

// The sign of the state carries meaning: the marker is drawn only above 0, and the alarm stops
// itself below 0. A new state has to fit that order.
constexpr double kSilent = 0;
constexpr double kRinging = 1;
constexpr double kAnswered = -1;
constexpr double kFinished = -2;
constexpr int32_t kRing = ToIndex(SoundId::sound_78);
constexpr double kRingEvery = 300;
constexpr double kFirstRingRoom81 = 180;
constexpr double kFirstRingOnceClear = 10;
constexpr double kPoseStep = 0.25;
constexpr double kPoseTop = 3;
constexpr double kRingMarkerStep = 6;

bool in_room(RoomId room) { return current_room() == ToIndex(room); }

void answer(GMLInstance* self, GMLInstance* other, double dialogue)
{
    qwv2::interaction::start_dialogue(self, other, dialogue);
    GMLInstance* player = qwv2::characters::first_player();
    if (player != nullptr) {
        // Held without the legs reset the other talk points make.
        set(player, VariableId::in_control, 0.0);
        set(player, VariableId::face_cursor, 0.0);
        qwv2::characters::turn_player_toward(player, get(self, Builtin::x), get(self, Builtin::y));
        set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_1599));
        set(player, Builtin::image_index, 0.0);
        set(player, Builtin::image_speed, 0.0);
    }
    set(self, Builtin::image_index, 1.0);
    // Cuts off a ring that is still sounding. An alarm already set is left to run out, and finds
    // the state negative when it fires.
    Value ring(kRing), ignored;
    gml::sound_stop(ignored.out(), ring.get());
    set(self, VariableId::state, kAnswered);
}

}  // namespace

void ringing_talk_point_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::dir, 0.0);
    set(self, VariableId::state, kSilent);
    set(self, VariableId::ring_armed, 0.0);
    // Everywhere else the point stays silent after its create; in room_2 the step starts it later.
    if (!in_room(RoomId::room_81)) return;
    qwv2::props::set_alarm(self, 0, kFirstRingRoom81);
    set(self, VariableId::state, kRinging);
}

void ringing_talk_point_alarm(GMLInstance* self, GMLInstance*)
{
    // Returning before the alarm is set again is what ends the ringing. Until then room_81 rings
    // at step 180, 480, 780 and so on.
    if (get(self, VariableId::state) < 0) return;
    play_sound(kRing);
    qwv2::props::set_alarm(self, 0, kRingEvery);
}

void ringing_talk_point_step(GMLInstance* self, GMLInstance*)
{
    if (get(self, VariableId::state) == kAnswered) {
        // The answer's pose reads the player; without one it waits.
        if (GMLInstance* player = qwv2::characters::first_player()) {
            const double frame = get(player, Builtin::image_index);
            // The pose climbs by 0.25 a step from 0 to 3, which takes 12 steps, and holds there
            // while the dialogue runs. Afterwards it comes down the same way, and control returns
            // only on the step that finds it at 0.
            if (qwv2::interaction::dialogue_running()) {
                if (frame < kPoseTop) set(player, Builtin::image_index, frame + kPoseStep);
            } else if (frame > 0) {
                set(player, Builtin::image_index, frame - kPoseStep);
            } else {
                set(self, VariableId::state, kFinished);
                set(self, Builtin::image_index, 0.0);
                set(player, Builtin::image_speed, 0.0);
                qwv2::characters::release_player(player);
                set(player, Builtin::sprite_index, ToIndex(SpriteId::sprite_12));
            }
        }
    }
    // ring_armed lets the part below succeed only once. Without it, a cleared room would set the
    // state back to ringing on every step, even after the answer.
    if (!in_room(RoomId::room_2) || get(self, VariableId::ring_armed) != 0.0) return;
    if (exists(ObjectId::objEnemyParent) || exists(ObjectId::objEnemyDowned) || exists(ObjectId::object_1337)) return;
    set(self, VariableId::ring_armed, 1.0);
    set(self, VariableId::state, kRinging);
    qwv2::props::set_alarm(self, 0, kFirstRingOnceClear);
}

void ringing_talk_point_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 0);
    qwv2::props::draw_own_sprite(self);
    if (get(self, VariableId::state) <= 0) return;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    if (in_room(RoomId::room_81))
        qwv2::draw::draw_swinging_marker(self, {1, x, y + 18, 2, qwv2::draw::Swing::Along, kRingMarkerStep});
    else if (in_room(RoomId::room_2))
        qwv2::draw::draw_swinging_marker(self, {0, x - 18, y, 2, qwv2::draw::Swing::Across, kRingMarkerStep});
    else set(self, VariableId::dir, get(self, VariableId::dir) + kRingMarkerStep);
}

void ringing_talk_point_press(GMLInstance* self, GMLInstance* other)
{
    if (get(self, VariableId::state) < kRinging) return;
    if (in_room(RoomId::room_81)) {
        if (qwv2::characters::player_meets(self, MaskTest{1, 1, 0, 24})) answer(self, other, 1);
        return;
    }
    if (!in_room(RoomId::room_2) || !qwv2::characters::player_meets(self, MaskTest{1, 1, -12, 0})) return;
    // Cleared first, since the loop only ever writes 1 and a value left from an earlier press
    // would pass the test. One player with a pair is enough, whichever it is.
    set_global(GlobalSlot::pair_found, 0.0);
    with_object(ObjectId::objPlayerParent, [](GMLInstance* player) {
        if (qwv2::props::sprite_has_pair(player)) set_global(GlobalSlot::pair_found, 1.0);
    });
    if (global_number(GlobalSlot::pair_found) != 1.0) return;
    // Done before answer, which gives the first player a new sprite.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* player) { spawn_items_for_sprite(player); });
    answer(self, other, 0);
}
