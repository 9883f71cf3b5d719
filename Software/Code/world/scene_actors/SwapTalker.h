// The swap talker (objSwapTalker, object 1263): a person in a scene room.
// A player who walks into the zone in front of it (strictly right of the
// talk-zone corner and less than 96 past it, strictly below the corner and
// above the talker's y + 48) is held while dialogue parts 0, 1 and 2 play,
// the two turning toward each other 10 degrees a step; then the player has
// control again. Attacked from within 12 pixels afterwards, the person is
// knocked away (sprite 1455, sliding from 1.5 a step, sound 17); once it
// rests and the player stands on it, a pummel execution takes the
// gun-discarding character's place at the person, scripted as a scene's,
// and the character and the person are gone. Between dialogues it plays
// its idle animation every 100 to 160 steps, never again once knocked down.
//
// Without a talk-zone corner the talker waits for the player forever;
// without a gun-discarding character the knocked-down person only lies
// there (no swap, no read of a missing instance); without a player the
// step does nothing.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::swap_talker {

void swap_talker_create(gml::GMLInstance* self, gml::GMLInstance* other);
void swap_talker_idle_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
void swap_talker_step(gml::GMLInstance* self, gml::GMLInstance* other);

}  // namespace qwv2::swap_talker
