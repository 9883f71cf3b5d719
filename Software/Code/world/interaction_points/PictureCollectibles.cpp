/*
 * Draws the two kinds of picture and handles the press that takes them. The draws only test how
 * near the player is and animate; the press is where progress changes. Both presses run through
 * picture_press, which looks up the current room in one table, with the twin flag cutting off the
 * table's last groups. The instance's used flag closes the picture after its first successful
 * press.
 */
#include "Software/Code/world/interaction_points/PictureCollectibles.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/world/interaction_points/TalkSupport.h"
#include "Software/Code/state/files/ProgressFile.h"
#include "Software/Code/state/tallies/AchievementChecks.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;
using gml::GMLInstance;
using qwv2::characters::MaskTest;

struct GroupRoom {
    RoomId room;
    int entry;
    double dialogue;
};
// Rooms in the order they are tested; no room is in two groups.
constexpr GroupRoom kPictureGroupRooms[] = {
    {RoomId::room_247, 0, 10}, {RoomId::room_234, 1, 4}, {RoomId::room_238, 1, 4}, {RoomId::room_246, 2, 2},
    {RoomId::room_163, 3, 12}, {RoomId::room_100, 4, 0}, {RoomId::room_102, 4, 0}, {RoomId::room_97, 5, 10},
    {RoomId::room_166, 6, 10}, {RoomId::room_170, 7, 1}, {RoomId::room_248, 8, 3}, {RoomId::room_63, 9, 4},
};
// The twin accepts entries 0 to 7, so in room_248 (entry 8) and room_63 (entry 9) it is treated as
// being in a room of no group.
constexpr int kTwinGroups = 8;

constexpr double kPictureFrameStep = 0.15;
// Degrees of phase per drawn frame, so a full bob takes 360 / 4 = 90 draws.
constexpr double kPictureBobStep = 4;
constexpr MaskTest kNearTest{3, 3, 0, 0};
constexpr MaskTest kTwinNearTest{1, 1, 0, 16};
constexpr MaskTest kPressTest{5, 5, 0, -11};

// The body, bobbed by a pixel while the player is near; the phase runs on
// every drawn frame.
void draw_picture(GMLInstance* self, bool near)
{
    set(self, VariableId::shift_y, near ? gml::lengthdir_y(1, get(self, VariableId::dir)) : 0.0);
    qwv2::props::SpriteDraw body = qwv2::props::self_sprite_draw(self);
    body.y += get(self, VariableId::shift_y);
    qwv2::props::draw_sprite_with(body);
    set(self, VariableId::dir, get(self, VariableId::dir) + kPictureBobStep);
}

void picture_press(GMLInstance* self, GMLInstance* other, bool twin)
{
    if (get(self, VariableId::used) != 0.0) return;
    if (!qwv2::characters::player_meets(self, kPressTest)) return;
    const qwv2::interaction::PictureGroup group = qwv2::interaction::picture_group(current_room(), twin);
    // A room of no group starts no dialogue and marks nothing, yet the check still runs and the
    // picture is still used up.
    if (group.entry >= 0) {
        // Marked before the check below, so that the check runs with this picture already counted.
        // Rooms that share an entry, such as room_234 and room_238, write the same element, and
        // taking both counts once.
        gml::value_set_real(qwv2::progress::progress_element(GlobalSlot::pictures_found, group.entry), 1);
        qwv2::interaction::start_dialogue(self, other, group.dialogue);
    }
    achievement13_check(self, other);
    set(self, VariableId::used, 1.0);
}

}  // namespace

namespace qwv2::interaction {

PictureGroup picture_group(int room, bool twin)
{
    for (const GroupRoom& r : kPictureGroupRooms) {
        if (ToIndex(r.room) != room) continue;
        if (twin && r.entry >= kTwinGroups) break;
        return {r.entry, r.dialogue};
    }
    return {-1, 0};
}

}  // namespace qwv2::interaction

void picture_collectible_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1);
    const bool near = qwv2::characters::player_meets(self, kNearTest);
    // Read before either branch changes it. With four frames last is 3: out of reach, a frame of
    // 2.9 moves on to 3.05, and the next draw finds it past 3 and returns it to 0.
    const double frame = get(self, Builtin::image_index);
    if (near) {
        set(self, Builtin::image_index, frame + kPictureFrameStep);
    } else if (frame > 0) {
        // The running animation plays on to its last frame, then rests on 0.
        const double last = qwv2::props::sprite_frames(get(self, Builtin::sprite_index)) - 1;
        set(self, Builtin::image_index, frame < last ? frame + kPictureFrameStep : 0.0);
    }
    draw_picture(self, near);
}

void picture_collectible_twin_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1);
    draw_picture(self, qwv2::characters::player_meets(self, kTwinNearTest));
}

void picture_collectible_press(GMLInstance* self, GMLInstance* other) { picture_press(self, other, false); }

void picture_collectible_twin_press(GMLInstance* self, GMLInstance* other) { picture_press(self, other, true); }
