// The rows of the touch death, one per playable character in the order the
// touch death and its variant half test them (the dead body's sprite by
// death class 0, 1, 5 and the loose piece the character loses), and the
// body both throw away from the killer.
#pragma once

#include <span>

#include "catalogue/Objects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::deaths {

// A body sprite the row leaves to objDeadBody's own.
inline constexpr double kOwnSprite = -1.0;
// A piece frame the row leaves as the piece was made.
inline constexpr double kFrameAsMade = -1.0;

enum class PieceSprite {
    None,     // no piece
    AsMade,   // the piece's own sprite
    Paper,    // choose(312, 313)
    FoxMask,  // 2426
    Loadout,  // choose(3568, 1523)
};

struct TouchDeathRow {
    catalogue::ObjectId character;
    double body[3];  // by death class 0, 1, 5
    PieceSprite piece;
    double pieceFrame;  // kFrameAsMade, a frame, or the loadout choice (-2)
    double spread;      // the piece leaves at heading - 15 + random(spread)
};

inline constexpr double kLoadoutFrame = -2.0;

std::span<const TouchDeathRow> touch_death_rows();
// The row's body sprite for the death class, with the kill-count
// character's second pair once its kill_tally reaches 2 and the loadout
// character's sprites by room.
double touch_body_sprite(const TouchDeathRow& row, double deathClass, double killTally);
// objPlayableGnu (or its variant) showing sprite 1808 is not killed by
// touch: it gets status_flag 1 and the row does nothing more; true then.
bool spared_by_sprite(gml::GMLInstance* self, const TouchDeathRow& row);
// The body of a touch death: created := a new objDeadBody at self, thrown
// away from the killer (the instance global.caller_id names) at 1 to 3
// with friction 0.15, in the sprite the row gives (none when the sprite is
// kOwnSprite); the loadout character's body is armed in its rooms.
gml::GMLInstance* throw_touch_body(gml::GMLInstance* self, const TouchDeathRow& row, double sprite);
// The direction from the killer to self.
double away_from_killer(gml::GMLInstance* self);
// The piece the character loses: heading := the direction away from the
// killer; created := the piece 24 pixels along it; speed 3 to 5; direction
// heading - 15 + random(spread); the row's sprite (before the speed when
// spriteFirst, else after the direction) and frame.
void fling_touch_piece(gml::GMLInstance* self, const TouchDeathRow& row, bool spriteFirst);

}  // namespace qwv2::deaths
