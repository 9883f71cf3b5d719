/*
 * Takes the player through the passage by a state number kept on this instance, while the cover
 * keeps one of its own. The step deals with an unkicked cover first and reaches the passage states
 * only when there is none or it is gone. Entering ends by asking for the next room and leaves the
 * state at 2, which the room start looks for before it sets 3; coming out then runs in the step
 * until state 4. These stages share the player's control flags, sprite and frame, so their order
 * matters.
 */
#include "Software/Code/scenes/story_scenes/PassageExit.h"

#include "Software/Code/base/InstanceEffects.h"
#include "Software/Code/characters/player_behaviour/WalkPoses.h"
#include "Software/Code/kit/characters/PlayerObjectSupport.h"
#include "Software/Code/kit/angles/AngleTurn.h"
#include "Software/Code/scenes/story_scenes/PassageKickSprite.h"
#include "Software/Code/kit/characters/PlayerExists.h"
#include "Software/Code/state/LevelExitRequest.h"
#include "Software/Code/scenes/story_scenes/ExitSupport.h"
#include "Software/Code/state/tables/WeaponDropTable.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

constexpr double kPassageWaiting = 0.0;
constexpr double kPassageTurning = 1.0;
constexpr double kPassageEntering = 2.0;
constexpr double kPassageComingOut = 3.0;
constexpr double kPassageDone = 4.0;
// The cover's state: not kicked, the kick under way, kicked.
constexpr double kCoverWaiting = 0.0;
constexpr double kCoverKicked = 1.0;
constexpr double kCoverGone = 2.0;

// The sprites of the characters that have their own passage animations;
// any other character keeps its sprite.
struct PassageSprites {
    ObjectId character;
    // The first goes on when the turn ends, the second at the next room's start, the third when
    // control is given back.
    SpriteId entering, comingOut, afterComingOut;
};

constexpr PassageSprites kPassageSpriteRows[] = {
    {ObjectId::objPlayableB, SpriteId::sprite_2177, SpriteId::sprite_2178, SpriteId::sprPreviewCrew},
    {ObjectId::objPlayableD, SpriteId::sprite_2185, SpriteId::sprite_2186, SpriteId::sprite_1735},
    {ObjectId::objPlayableC, SpriteId::sprite_2182, SpriteId::sprite_2183, SpriteId::sprite_462},
    {ObjectId::objPlayableA, SpriteId::sprite_2181, SpriteId::sprite_2184, SpriteId::sprite_293},
};

// The two sprites of a character who carries (or is) the partner.
constexpr double kPassageCarrySprites[] = {ToIndex(SpriteId::sprite_1773), ToIndex(SpriteId::sprite_1837)};

constexpr double kPassageKickReach = 4.0;
constexpr double kPassageReach = 8.0;
constexpr double kPassageBand = 4.0;
constexpr double kPassageShiftX = 300.0;
constexpr double kPassageShiftY = 632.0;
constexpr const char* kPassageTrack = "\\Zadezave.mp3";

// Compares the exact object, so a character outside the table gets null and the callers leave its
// sprite as it is. The pointer leads into a constant table and stays valid.
const PassageSprites* passage_sprites_of(GMLInstance* player)
{
    const double object = get(player, Builtin::object_index);
    for (const PassageSprites& row : kPassageSpriteRows)
        if (object == ToIndex(row.character)) return &row;
    return nullptr;
}

bool passage_carry_sprite(GMLInstance* instance)
{
    const double sprite = get(instance, Builtin::sprite_index);
    return sprite == kPassageCarrySprites[0] || sprite == kPassageCarrySprites[1];
}

double passage_state(GMLInstance* self) { return get(self, VariableId::scene_state); }

void passage_freeze(GMLInstance* player)
{
    set(player, VariableId::control_enabled, 0.0);
    set(player, VariableId::aim_enabled, 0.0);
}

// Whether the player stands ready at the passage, with its mask shifted
// `reach` pixels to the right.
bool passage_ready(GMLInstance* self, GMLInstance* player, double reach)
{
    if (!player_exists()) return false;
    // Every player instance leaves its own answer; the last one counts.
    set_global(GlobalSlot::sprite_pair_found, 0.0);
    // The lambda captures nothing, so the answer travels through the global. It is cleared first
    // so that an answer from an earlier call cannot pass for this one.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* instance) {
        Value pair;
        sprite_is_walk_pose(pair.out(), instance, instance, nullptr, nullptr);
        set_global(GlobalSlot::sprite_pair_found, pair.Number());
    });
    if (global_number(GlobalSlot::sprite_pair_found) <= 0.0) return false;
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    const double playerY = get(player, Builtin::y);
    // Both ends are excluded: with the passage at y 100 a player at 96 or 104 is refused, one at
    // 97 or 103 accepted.
    if (!(playerY > y - kPassageBand && playerY < y + kPassageBand)) return false;
    return place_meeting_at(self, x + reach, y, ObjectId::objPlayerParent);
}

// Stops at 8 pixels right of the passage: with the passage at x 100 a player at 110 is still moved
// left, one at 108 is not. The turn and the entering both call it.
void passage_shuffle_in(GMLInstance* self, GMLInstance* player)
{
    if (get(player, Builtin::x) > get(self, Builtin::x) + kPassageReach) qwv2::story::move_player(player, -1.0, 0.0);
}

void passage_kick(GMLInstance* self, GMLInstance* player, GMLInstance* cover)
{
    // The start keeps the player's sprite in portrait_sprite, because the kick sprite replaces it
    // and the end of the kick has to put it back.
    if (get(cover, VariableId::scene_state) == kCoverWaiting && passage_ready(self, player, kPassageKickReach)) {
        passage_freeze(player);
        set(player, VariableId::wave, 180.0);
        set(self, VariableId::portrait_sprite, get(player, Builtin::sprite_index));
        set(player, Builtin::image_index, 0.0);
        set(player, Builtin::sprite_index, passage_kick_sprite());
        set(player, VariableId::legs_frame, 0.0);
        set(cover, VariableId::scene_state, kCoverKicked);
    }
    if (get(cover, VariableId::scene_state) != kCoverKicked) return;
    const double frame = get(player, Builtin::image_index);
    // The step that starts the kick already comes through here. At 0.2 a step, frame 9 is reached
    // after about 45 steps, and the cover leaves after about 20.
    if (frame < 9.0) {
        set(player, Builtin::image_index, frame + 0.2);
    } else {
        set(player, Builtin::sprite_index, get(self, VariableId::portrait_sprite));
        set(player, Builtin::image_index, 0.0);
        set(cover, VariableId::scene_state, kCoverGone);
        // The kick reaches a player whom the passage proper does not (4
        // pixels further left): control and aim come back with the kick's
        // end, and a player within the passage's reach is taken over at the
        // next step all the same.
        set(player, VariableId::control_enabled, 1.0);
        set(player, VariableId::aim_enabled, 1.0);
    }
    // The cover flies off once, in the first step the kick passes frame 4:
    // straight away from the player.
    if (get(player, Builtin::image_index) > 4.0 && qwv2::props::slot_number(cover, gml::kVarFriction) < 0.15) {
        set(cover, Builtin::speed, 2.5);
        // The friction doubles as the once-only mark: at 0.15 it makes the test above fail in
        // later steps, so speed and direction are not written again. Slowed by 0.15 a step from
        // 2.5, the cover stops after about 17 steps.
        qwv2::props::set_friction(cover, 0.15);
        set(cover, Builtin::direction,
            gml::point_direction(get(player, Builtin::x), get(player, Builtin::y), get(cover, Builtin::x),
                                 get(cover, Builtin::y)));
    }
}

void passage_take_over(GMLInstance* self, GMLInstance* player)
{
    if (!passage_ready(self, player, kPassageReach)) return;
    set(player, VariableId::control_enabled, 0.0);
    set(player, VariableId::legs_frame, 0.0);
    set(player, VariableId::aim_enabled, 0.0);
    // This has to come before passage_turn puts the entering sprite on, since the carry test and
    // the drop go by the sprite the player still wears. A carrying sprite, or objPlayableD, sets
    // level_clear instead of dropping anything.
    with_object(ObjectId::objPlayerParent, [](GMLInstance* instance) {
        if (passage_carry_sprite(instance) || get(instance, Builtin::object_index) == ToIndex(ObjectId::objPlayableD))
            set(instance, VariableId::level_clear, 1.0);
        else spawn_items_for_sprite(instance);
    });
    set(player, Builtin::image_index, 0.0);
    set(self, VariableId::scene_state, kPassageTurning);
}

void passage_turn(GMLInstance* self, GMLInstance* player)
{
    // The comparison with 0 is exact: even an angle of 0.5 keeps the passage turning. The angle is
    // read again below, so the step that reaches 0 goes straight on to entering.
    if (get(player, VariableId::wave) != 0.0) {
        set(player, VariableId::wave, angle_turn_towards(get(player, VariableId::wave), 0.0, 10.0));
        passage_shuffle_in(self, player);
    }
    if (get(player, VariableId::wave) != 0.0) return;
    const PassageSprites* sprites = passage_sprites_of(player);
    // Worked out before the entering sprite goes on, because the test reads sprite_index.
    if (get(player, Builtin::object_index) == ToIndex(ObjectId::objPlayableC))
        set(player, VariableId::carry_flag, passage_carry_sprite(player) ? 1.0 : 0.0);
    if (sprites != nullptr) set(player, Builtin::sprite_index, ToIndex(sprites->entering));
    set(player, Builtin::image_index, 0.0);
    set(player, VariableId::legs_frame, 0.0);
    set(self, VariableId::scene_state, kPassageEntering);
}

void passage_enter(GMLInstance* self, GMLInstance* player)
{
    const double frame = get(player, Builtin::image_index);
    // From frame 0 to 7 at 0.25 a step takes 28 steps. The state then stays at 2, so the request
    // is repeated in each further step here until the room changes.
    if (frame < 7.0) {
        set(player, Builtin::image_index, frame + 0.25);
    } else {
        // Persistent instances survive a room change, so the same player and companion arrive in
        // the next room.
        qwv2::player::set_persistent(player, 1.0);
        if (GMLInstance* companion = first_instance(ObjectId::objCompanionFighter))
            qwv2::player::set_persistent(companion, 1.0);
        set(player, VariableId::room_shift_x, kPassageShiftX);
        set(player, VariableId::room_shift_y, kPassageShiftY);
        set(player, VariableId::row_x, 0.0);
        set(player, VariableId::knockback_y, 0.0);
        Value room(current_room()), next;
        gml::room_next(next.out(), room.get());
        qwv2::progress::request_level_exit(next.Number(), true, kPassageTrack);
    }
    passage_shuffle_in(self, player);
}

void passage_come_out(GMLInstance* self, GMLInstance* player)
{
    const double x = get(self, Builtin::x);
    const double y = get(self, Builtin::y);
    if (place_meeting_at(self, x, y, ObjectId::objPlayerParent)) qwv2::story::move_player(player, 1.0, 0.0);
    const double frame = get(player, Builtin::image_index);
    if (frame < 3.0) set(player, Builtin::image_index, frame + 0.15);
    // Tested after the frame has grown: the step that brings the frame to 3
    // also gives control back, before the state below can end the passage.
    if (get(player, Builtin::image_index) >= 3.0) {
        if (const PassageSprites* sprites = passage_sprites_of(player))
            set(player, Builtin::sprite_index, ToIndex(sprites->afterComingOut));
        set(player, VariableId::control_enabled, 1.0);
        set(player, VariableId::aim_enabled, 1.0);
    }
    // Ending takes both the frame at 3 and a player clear of the passage's mask. If the frame gets
    // there first, control is already back while the push to the right goes on.
    if (!place_meeting_at(self, x, y, ObjectId::objPlayerParent) && get(player, Builtin::image_index) >= 3.0)
        set(self, VariableId::scene_state, kPassageDone);
}

}  // namespace

void objPassageExit_Step(gml::GMLInstance* self, gml::GMLInstance*)
{
    if (!qwv2::story::no_enemies_left()) return;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    GMLInstance* cover = first_instance(ObjectId::objPassageCover);
    // Cover states 0 and 1 both stop here, so the passage cannot take the player over in the
    // middle of a kick.
    if (cover != nullptr && get(cover, VariableId::scene_state) < kCoverGone) {
        passage_kick(self, player, cover);
        return;
    }
    // The blocks run in order, each seeing the state the one before left.
    if (passage_state(self) == kPassageWaiting) passage_take_over(self, player);
    // A player whose wave is already 0 can go from waiting to entering within one step, which
    // leaves its frame at 0.25.
    if (passage_state(self) == kPassageTurning) passage_turn(self, player);
    if (passage_state(self) == kPassageEntering) passage_enter(self, player);
    if (passage_state(self) == kPassageComingOut) passage_come_out(self, player);
}

void objPassageExit_RoomStart(gml::GMLInstance* self, gml::GMLInstance*)
{
    // The passage is persistent, so this event also comes at room starts with nobody on the way
    // through; state 2 tells that a player was sent on from here.
    if (passage_state(self) != kPassageEntering) return;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    // The player is put 8 pixels right of the passage, where the masks may overlap, so solid goes
    // off below to keep the passage from blocking the way out.
    passage_freeze(player);
    if (const PassageSprites* sprites = passage_sprites_of(player))
        set(player, Builtin::sprite_index, ToIndex(sprites->comingOut));
    set(player, Builtin::x, get(self, Builtin::x) + kPassageReach);
    set(player, Builtin::y, get(self, Builtin::y));
    set(self, VariableId::scene_state, kPassageComingOut);
    set(self, Builtin::solid, 0.0);
}

void objPassageExit_Draw(gml::GMLInstance* self, gml::GMLInstance*)
{
    qwv2::props::draw_own_sprite(self);
    if (global_number(GlobalSlot::objective_mode) != 0.0 || !qwv2::story::no_enemies_left()) return;
    GMLInstance* guide = first_instance(ObjectId::objGuideCharacter);
    if (guide == nullptr || get(guide, VariableId::scene_state) != 8.0) return;
    // At wave 0 the marker is drawn 20 pixels right of the passage, at 180 16 pixels; 5 degrees a
    // draw closes the swing in 72 draws. The angle stands still while the marker is hidden.
    const double wave = get(self, VariableId::wave);
    qwv2::props::draw_sprite_plain(ToIndex(SpriteId::sprInteractPreviewMarker), 2,
                                   get(self, Builtin::x) + 18 + gml::lengthdir_x(2, wave), get(self, Builtin::y));
    set(self, VariableId::wave, wave + 5);
}
