// What the death scripts of the playable characters share: the dead body
// and the loose piece they make (kept in the dying instance's created), the
// corpse a player variant leaves of the victim of its interrupted
// execution, the armed body of the loadout character in its two special
// rooms, and the death sounds.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::deaths {

// The body that shows the player has died, for the restart and its prompt:
// the first objDeadBody, else the first objDeadBodyVariant (the only body an
// enemy's contact kill leaves, so without it that death could not be
// restarted), else the first objDeadBodyWithOverlay (the thrown body the
// dog's run-down kill leaves alone); null while no body lies in the room.
gml::GMLInstance* player_death_body();

// floor(random(frame count of the sprite)).
double random_frame(double sprite);

// created := a new objDeadBody at self's position; the body.
gml::GMLInstance* make_dead_body(gml::GMLInstance* self);
// created := a new objSpinningPiece 24 pixels from self along the direction;
// the piece.
gml::GMLInstance* make_piece(gml::GMLInstance* self, double direction);

// The body a player variant leaves of its execution's victim: created := a
// new objEnemyCorpse at the variant, its corpse sprite by the variant's
// sprite and finish_state (some finishes leave none), the sprite's last
// frame, the variant's angle and direction; frame 0 for the repeat-strike
// execution and the corpse sprites 2188 and 2598, and frame 2 for 1769 when
// the caller asks for it.
void lay_victim_corpse(gml::GMLInstance* variant, bool thirdFrameFor1769);

// Rooms 133 and 360, where the loadout character's body is armed.
bool in_armed_body_room();
// The armed body: it animates at 0.1 and counts timer down from 100
// (timer_on 1); the music stops and sound 4 plays.
void arm_loadout_body(gml::GMLInstance* body);

// When any objDeadBody exists: sound 76 for death class 5; otherwise sound
// 13, then sound 22 or 23 for class 1, else sound 17.
void play_death_sounds(double deathClass);

}  // namespace qwv2::deaths
