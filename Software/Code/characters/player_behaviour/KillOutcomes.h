// The outcomes of a contact kill by attack class (the victim's kill_class):
// the sounds, the camera shake, the body that replaces the victim (a flung
// corpse, two cut pieces, a knocked-down body or the rare special body), the
// weapon drop, the hit particles and the pop-up with its points. Classes 0,
// 1, 2, 4, 5, 6 and 7 have one; any other value takes the class-0 outcome
// as the undefined class does (it reads as 0).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::player {

enum class Outcome { VictimDies, VictimLives };

// Self the victim, other the character, object the victim's object index
// as the caller passed it. VictimLives: a class-6 contact with a weapon
// grabber, which ends the contact without a body.
Outcome run_kill_outcome(gml::GMLInstance* victim, gml::GMLInstance* other, double object);

}  // namespace qwv2::player
