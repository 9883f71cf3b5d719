// objPlayerRoller (object 185), the rolling character: the dodge roll on the
// space key (sprite 1808), a wake-up opening started by alarm 1 (sprite
// 2885), a soft glow under it and the legs left out while it rolls. Its
// sweep spares the two special kinds and, while the player's pose class is
// 4, the common and weapon-grabber families; its carry-over between rooms
// lasts only while its countdown runs.
#pragma once

#include <cstdint>

#include "catalogue/Objects.h"

namespace gml {
class GMLInstance;
}  // namespace gml

// The standard create sequence, then the roll's cooldown and step at 0.
void objPlayerRoller_Create(gml::GMLInstance* self, gml::GMLInstance* other);
// The opening while it shows, the roll (which ends the step), the roll
// cooldown, then the character step frame.
void objPlayerRoller_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// Glow, legs (sprite 394, not while rolling) and body.
void objPlayerRoller_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The wake-up opening.
void objPlayerRoller_Alarm1(gml::GMLInstance* self, gml::GMLInstance* other);
// The roll start (after the shared space action and the nearby probes).
void objPlayerRoller_KeyPressSpace(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::player {

// The enemies the sweeps of the rolling character and of the characters
// built on it (objects 1067 and 763) spare: the two special kinds by object,
// and the weapon-grabber and common families while the pose class is 4.
inline constexpr int32_t kRollerSparedObjects[] = {ToIndex(catalogue::ObjectId::objEnemySweepExemptB),
                                                   ToIndex(catalogue::ObjectId::objEnemySweepExemptA)};
inline constexpr int32_t kRollerSparedParents[] = {ToIndex(catalogue::ObjectId::objEnemyWeaponGrabberParent),
                                                   ToIndex(catalogue::ObjectId::objEnemyCommonKindParent)};

}  // namespace qwv2::player
