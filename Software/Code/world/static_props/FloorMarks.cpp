/*
 * Sets up the floor marks and moves them along frame by frame. The creates stop the built-in
 * animation and roll a random look, so after that image_index changes only where a step adds to
 * it. Steps and creates share no state but the variables on the instance itself.
 */
#include "Software/Code/world/static_props/FloorMarks.h"

#include <cmath>

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kSettledFrame = 2.0;
constexpr double kSplashSpeed = 0.15;
constexpr double kPoolSpreadSpeed = 0.1;
// Steps a gore piece lies loose at rest before it is baked; none in the
// room of the long slide.
constexpr double kGoreBakeDelay = 180.0;
constexpr RoomId kNoBakeDelayRoom = RoomId::room_93;

// Both scales come from one roll between 0.8 and 1.2, so a decal changes size without being
// stretched.
void decal_create(GMLInstance* self, SpriteId first, SpriteId second)
{
    set(self, Builtin::sprite_index, choose(ToIndex(first), ToIndex(second)));
    set(self, Builtin::image_speed, 0.0);
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, Builtin::image_xscale, gml::random_real(0.4) + 0.8);
    set(self, Builtin::image_yscale, get(self, Builtin::image_xscale));
    set(self, VariableId::settled, 0.0);
}

}  // namespace

void hit_decal_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    decal_create(self, SpriteId::sprite_112, SpriteId::sprite_113);
}

void hit_decal_alt_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    decal_create(self, SpriteId::sprite_1988, SpriteId::sprite_1989);
}

// From frame 0 the splash needs 14 steps to pass 2 (13 x 0.15 = 1.95, 14 x 0.15 = 2.1). The step
// after that sets `settled`, and later steps leave the frame alone.
void hit_decal_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, Builtin::image_index) < kSettledFrame)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kSplashSpeed);
    else set(self, VariableId::settled, 1.0);
}

// The overlap with the footstep area is tested once, here; the step reads only the stored answer.
void blood_pool_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_speed, 0.0);
    set(self, VariableId::frame_count, qwv2::props::sprite_frames(get(self, Builtin::sprite_index)));
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, VariableId::on_blocker,
        place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objFootstepArea) ? 1.0 : 0.0);
}

void blood_pool_step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (get(self, VariableId::on_blocker) == 1.0) gml::instance_destroy(self);
    // The last frame is frame_count - 1: a pool of 5 frames spreads from 0 to 4 in about 40 steps,
    // and one with a single frame never moves.
    if (get(self, Builtin::image_index) < get(self, VariableId::frame_count) - 1.0)
        set(self, Builtin::image_index, get(self, Builtin::image_index) + kPoolSpreadSpeed);
}

void gore_piece_create(gml::GMLInstance* self, gml::GMLInstance*)
{
    set(self, Builtin::image_angle, gml::random_real(360.0));
    set(self, Builtin::image_speed, 0.0);
    // Friction lands between 0.15 and 0.25. The rounded roll below is 0 or 1, so spin_dir becomes
    // -1 or 1 and never 0; life becomes a whole number from 3 to 7.
    qwv2::props::set_friction(self, gml::random_real(0.1) + 0.15);
    set(self, VariableId::spin_dir, gml::round_real(gml::random_real(1.0)) * 2.0 - 1.0);
    set(self, VariableId::flung, 1.0);
    set(self, VariableId::life, gml::round_real(gml::random_real(4.0)) + 3.0);
    set(self, Builtin::image_index,
        std::floor(gml::random_real(qwv2::props::sprite_frames(get(self, Builtin::sprite_index)))));
    // The third piece is tested by its object index and keeps the delay of 180 in every room.
    const bool noDelay = get(self, Builtin::object_index) != qwv2::catalogue::ToIndex(ObjectId::objGorePieceC) &&
                         current_room() == qwv2::catalogue::ToIndex(kNoBakeDelayRoom);
    set(self, VariableId::bake_delay, noDelay ? 0.0 : kGoreBakeDelay);
}
