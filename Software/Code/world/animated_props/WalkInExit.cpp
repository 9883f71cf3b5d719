/*
 * Walks a player out of a level and gives it back control when it arrives on an exit. While the
 * scene trigger flag is 1, the draw handler shows a bobbing arrow and the step handler waits for a
 * player at the left edge. The step that finds one takes control away, asks the level controller
 * for a room change and sets exit_started; from then on each step moves the walk and the fade
 * forward. The room start handler undoes the loss of control, so the player has to persist through
 * the change.
 */
#include "Software/Code/world/animated_props/WalkInExit.h"

#include "Software/Code/base/InstanceEffects.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using namespace gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kArrowLeft = 32.0, kArrowBob = 4.0, kArrowPace = 4.0;
constexpr double kLevel = 4.0, kTouchLeft = 4.0, kWalkStop = 8.0, kArrivalLeft = 16.0;
constexpr double kWalkFrames = 3.0, kWalkFrameStep = 0.15, kFadeStep = 7.5;
constexpr double kShiftX = -300.0, kShiftY = -632.0;

// The walk-in and arrival sprites of the playable characters told apart.
struct CharacterSprites {
    ObjectId character;
    // Characters without a look of their own for the variant repeat the arrival sprite here, so
    // the room start code needs no special case.
    SpriteId walkIn, arrival, arrivalVariant;
};
constexpr CharacterSprites kCharacters[] = {
    {ObjectId::objPlayerRoller, SpriteId::sprite_2178, SpriteId::sprPreviewCrew, SpriteId::sprPreviewCrew},
    {ObjectId::objPlayerWithPartner, SpriteId::sprite_2186, SpriteId::sprite_1735, SpriteId::sprite_1735},
    {ObjectId::objAkimboPlayer, SpriteId::sprite_2183, SpriteId::sprite_462, SpriteId::sprite_1773},
    {ObjectId::objPlayerSleeper, SpriteId::sprite_2184, SpriteId::sprite_293, SpriteId::sprite_293},
};

// Compares the exact object, so a child object of a listed character does not match. Null tells
// the callers to leave the sprite as it is.
const CharacterSprites* sprites_of(const GMLInstance* player)
{
    const double object = get(player, Builtin::object_index);
    for (const CharacterSprites& c : kCharacters)
        if (object == ToIndex(c.character)) return &c;
    return nullptr;
}

bool triggered() { return global_number(GlobalSlot::scene_trigger_flag) == 1.0; }

// GameMaker drops instances that are not persistent when the room changes, so this must have run
// before the change takes place.
void keep_persistent(GMLInstance* player)
{
    qwv2::props::set_persistent(player, 1.0);
    qwv2::props::set_persistent(first_instance(ObjectId::objCompanionGunner), 1.0);  // when there is one
}

}  // namespace

void walk_in_exit_draw(GMLInstance* self, GMLInstance*)
{
    qwv2::props::draw_shadow_of(self, 1.0);
    qwv2::props::draw_own_sprite(self);
    if (!triggered()) return;
    // The phase is in degrees and gains 4 a draw, so one bob takes 90 draws and the arrow swings
    // between 36 and 28 pixels left of the exit.
    const double phase = get(self, VariableId::arrow_phase);
    qwv2::props::draw_sprite_plain(ToIndex(SpriteId::sprite_1342), 0,
                                   get(self, Builtin::x) - kArrowLeft + gml::lengthdir_x(kArrowBob, phase),
                                   get(self, Builtin::y));
    set(self, VariableId::arrow_phase, phase + kArrowPace);
}

void walk_in_exit_step(GMLInstance* self, GMLInstance*)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    // Without a player the whole step ends here, the fade included, even when the exit has already
    // started.
    if (player == nullptr) return;
    const double x = get(self, Builtin::x), y = get(self, Builtin::y);
    // exit_started lets this block run once; otherwise each step would reset the player's frame
    // and request the room change again.
    if (get(self, VariableId::exit_started) == 0.0 && triggered()) {
        const double py = get(player, Builtin::y);
        // Both bounds are strict: for an exit at y 200 a player at 197 passes and one at 196 does
        // not. The exit is tried 4 pixels further left, so a player standing against that side
        // counts without overlapping it.
        if (py > y - kLevel && py < y + kLevel &&
            place_meeting_at(self, x - kTouchLeft, y, ObjectId::objPlayerParent)) {
            set(player, Builtin::y, y);
            if (const CharacterSprites* c = sprites_of(player)) set(player, Builtin::sprite_index, ToIndex(c->walkIn));
            set(player, Builtin::image_index, 0.0);
            set(player, VariableId::has_control, 0.0);
            set(player, VariableId::aim_direction, 0.0);
            keep_persistent(player);
            for (const auto& [variable, value] :
                 {std::pair{VariableId::legs_index, 0.0}, std::pair{VariableId::aim_follows_cursor, 0.0},
                  std::pair{VariableId::room_shift_x, kShiftX}, std::pair{VariableId::room_shift_y, kShiftY},
                  std::pair{VariableId::transfer_value_a, 0.0}, std::pair{VariableId::transfer_value_b, 0.0}})
                set(player, variable, value);
            // Without a controller no room change is requested, yet the exit still counts as
            // started and the player walks in.
            if (GMLInstance* level = first_instance(ObjectId::objGameController)) {
                Value previous, here(current_room());
                // This is the room before the current one in the game's room order, which need not
                // be the one the player came from.
                gml::room_previous(previous.out(), here);
                set(level, VariableId::transition_active, 1.0);
                set(level, VariableId::transition_to_room, 1.0);
                set(level, VariableId::transition_room, previous.Number());
            }
            set(self, VariableId::exit_started, 1.0);
        }
    }
    // Also true in the step that has just started the exit, so the walk begins at once.
    if (get(self, VariableId::exit_started) != 1.0) return;
    const double frame = get(player, Builtin::image_index);
    // From 0 the frame needs about 20 steps to reach 3, then rests there.
    if (frame < kWalkFrames) set(player, Builtin::image_index, frame + kWalkFrameStep);
    // One pixel a step: with the exit at 300, a player at 280 walks 12 steps and stops at 292.
    if (get(player, Builtin::x) < x - kWalkStop) set(player, Builtin::x, get(player, Builtin::x) + 1.0);
    if (GMLInstance* level = first_instance(ObjectId::objGameController))
        set(level, VariableId::screen_fade, get(level, VariableId::screen_fade) + kFadeStep);
    // Repeated in each step, so a companion that appears after the exit started is kept too.
    keep_persistent(player);
}

void walk_in_exit_room_start(GMLInstance* self, GMLInstance*)
{
    // A player who enters the room elsewhere is left untouched.
    if (!place_meeting_at(self, get(self, Builtin::x), get(self, Builtin::y), ObjectId::objPlayerParent)) return;
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (player == nullptr) return;
    set(player, Builtin::x, get(self, Builtin::x) - kArrivalLeft);
    set(player, VariableId::has_control, 1.0);
    set(player, VariableId::aim_follows_cursor, 1.0);
    // A character missing from the table gets its place and control back but keeps its current
    // sprite.
    if (const CharacterSprites* c = sprites_of(player)) {
        const bool variant = get(player, VariableId::character_variant) != 0.0;
        set(player, Builtin::sprite_index, ToIndex(variant ? c->arrivalVariant : c->arrival));
    }
}
