/*
 * Turns a touch death into a thrown body and, for some characters, a loose piece, with the
 * differences between characters held in one table. A caller walks the rows, lets spared_by_sprite
 * stop a row before anything is made, throws the body in the sprite touch_body_sprite picks, and
 * flings the piece last. Both throws take their heading from away_from_killer, so global.caller_id
 * must name the killer beforehand.
 */
#include "Software/Code/characters/enemy_scripts/TouchDeathBodies.h"

#include "Software/Code/kit/characters/DeathBodies.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "Software/Code/base/InstanceWrites.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/RandomBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::deaths {

namespace {

using namespace gml::script;
using enum catalogue::ObjectId;
using catalogue::GlobalSlot;
using catalogue::VariableId;

constexpr double kOwn = kOwnSprite;
// The sprite objPlayableGnu shows while a touch cannot kill it.
constexpr double kGnuSparedSprite = 1808;

constexpr TouchDeathRow kTouchDeathRows[] = {
    {objPlayerWithUseKey, {18, 18, 1577}, PieceSprite::AsMade, kFrameAsMade, 30},
    {objKillCountPlayable, {2034, 2100, kOwn}, PieceSprite::None, kFrameAsMade, 0},
    {objPlayableFox, {2422, 2423, kOwn}, PieceSprite::FoxMask, kFrameAsMade, 30},
    {objPlayableFoxPrison, {3613, 3615, kOwn}, PieceSprite::None, kFrameAsMade, 0},
    {objPlayableFoxGuard, {3707, 3709, kOwn}, PieceSprite::None, kFrameAsMade, 0},
    {objPlayableHeir, {2379, 2380, kOwn}, PieceSprite::None, kFrameAsMade, 0},
    {objPlayableExtra, {3265, 3266, kOwn}, PieceSprite::None, kFrameAsMade, 0},
    {objPlayableEnf, {1796, 1797, kOwn}, PieceSprite::None, kFrameAsMade, 0},
    {objPlayableLyn, {294, 348, kOwn}, PieceSprite::Paper, 0, 20},
    {objPlayableGnu, {328, 329, kOwn}, PieceSprite::Paper, 3, 30},
    {objPlayableIbi, {1747, 1743, kOwn}, PieceSprite::Paper, 1, 30},
    {objPlayableCop, {1253, 1254, 3932}, PieceSprite::None, kFrameAsMade, 0},
    {objPlayableVip, {1425, 1425, 1425}, PieceSprite::Loadout, kLoadoutFrame, 30},
    {objPlayableElk, {1821, 1821, 1821}, PieceSprite::Paper, 2, 20},
    {objAmmoPlayable, {1167, 1167, kOwn}, PieceSprite::None, kFrameAsMade, 0},
};

// The kill-count character once its kill_tally reaches 2, and the loadout
// character in its armed-body rooms.
constexpr double kKillCountLater[3] = {2560, 2561, kOwn};
// Class 5 leaves the body's own sprite here, where the character's table row would give 1425.
constexpr double kLoadoutArmed[3] = {2592, 2590, kOwn};

// Any class other than 1 and 5 falls to column 0, so the index stays inside the three columns.
size_t class_column(double deathClass) { return deathClass == 5.0 ? 2 : (deathClass == 1.0 ? 1 : 0); }

}  // namespace

// The span points at a static table and stays valid for the whole run.
std::span<const TouchDeathRow> touch_death_rows() { return kTouchDeathRows; }

double touch_body_sprite(const TouchDeathRow& row, double deathClass, double killTally)
{
    const size_t column = class_column(deathClass);
    // The two exceptions come before the row's own sprites. With a tally of 2, class 0 gives 2560
    // instead of 2034; for other characters the tally has no effect.
    if (row.character == objKillCountPlayable && killTally >= 2.0) return kKillCountLater[column];
    if (row.character == objPlayableVip && in_armed_body_room()) return kLoadoutArmed[column];
    return row.body[column];
}

bool spared_by_sprite(GMLInstance* self, const TouchDeathRow& row)
{
    // More than a test: a spared character is also marked, so call this once per row and before
    // making the body.
    if (row.character != objPlayableGnu || get(self, Builtin::sprite_index) != kGnuSparedSprite) return false;
    set(self, VariableId::status_flag, 1.0);
    return true;
}

double away_from_killer(GMLInstance* self)
{
    // Without a killer the point (0, 0) stands in, so a character at (100, 0) would be thrown at
    // direction 0.
    GMLInstance* killer = instance_of(global_number(GlobalSlot::caller_id));
    const double kx = killer != nullptr ? get(killer, Builtin::x) : 0.0;
    const double ky = killer != nullptr ? get(killer, Builtin::y) : 0.0;
    return gml::point_direction(kx, ky, get(self, Builtin::x), get(self, Builtin::y));
}

GMLInstance* throw_touch_body(GMLInstance* self, const TouchDeathRow& row, double sprite)
{
    GMLInstance* body = make_dead_body(self);
    set(body, Builtin::direction, away_from_killer(self));
    set(body, Builtin::speed, 1.0 + gml::random_real(2.0));
    enemy_writes::set_friction(body, 0.15);
    // kOwnSprite is a marker and must not reach sprite_index, where -1 means no sprite at all.
    if (sprite != kOwnSprite) set(body, Builtin::sprite_index, sprite);
    // The same room test as in touch_body_sprite, so the armed sprites and the arming go together.
    if (row.character == objPlayableVip && in_armed_body_room()) arm_loadout_body(body);
    return body;
}

namespace {

// Sets the piece's sprite and frame by the row.
void dress_piece(const TouchDeathRow& row, double piece, bool setSprite, bool setFrame)
{
    GMLInstance* made = instance_of(piece);
    if (made == nullptr) return;
    if (setSprite) {
        if (row.piece == PieceSprite::Paper) set(made, Builtin::sprite_index, choose(312, 313));
        else if (row.piece == PieceSprite::FoxMask) set(made, Builtin::sprite_index, 2426);
        else if (row.piece == PieceSprite::Loadout) set(made, Builtin::sprite_index, choose(3568, 1523));
    }
    if (!setFrame) return;
    // Both negative values are markers and are kept out of image_index; only the remaining values
    // are written as real frames.
    if (row.pieceFrame == kLoadoutFrame) set(made, Builtin::image_index, global_number(GlobalSlot::loadout_choice));
    else if (row.pieceFrame != kFrameAsMade) set(made, Builtin::image_index, row.pieceFrame);
}

}  // namespace

void fling_touch_piece(GMLInstance* self, const TouchDeathRow& row, bool spriteFirst)
{
    const double heading = away_from_killer(self);
    set(self, VariableId::heading, heading);
    make_piece(self, heading);
    // make_piece leaves the new piece's id in created, which held the body until then, so it has
    // to be read after that call.
    const double piece = get(self, VariableId::created);
    if (spriteFirst) dress_piece(row, piece, true, false);
    set_speed(piece, 3.0 + gml::random_real(2.0));
    // A spread of 30 centres the piece on the heading, from -15 to +15 degrees; a spread of 20
    // gives -15 to +5.
    set_direction(piece, heading - 15.0 + gml::random_real(row.spread));
    // Sprite choice, speed and direction all draw random numbers, so moving this call changes
    // which draw each one gets.
    dress_piece(row, piece, !spriteFirst, true);
}

}  // namespace qwv2::deaths
