// objDualWieldPlayer (object 1347): two guns sharing one count of rounds
// (64), reloads from spare magazines and, once both are used up, the two
// guns thrown away; the dodge roll (sprite 2346) on space in style 0, proof
// against enemy bullets; two scene animations (2739, after which the style
// is 3, and 3215, which moves the clickable scene object's frame); and a
// contact sweep by style: sweep A spares some kinds, style 1's sweep B
// replaces the character and a head-on enemy of the common kind by a facing
// finisher. The draw is the twins' (TwinGuns) with the style-3 overlay.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objDualWieldPlayer_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objDualWieldPlayer_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objDualWieldPlayer_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
// The roll start (style 0 only, after the shared space action).
void objDualWieldPlayer_KeyPressSpace(gml::GMLInstance* self, gml::GMLInstance* other);
// The attack chain with control, no cooldown and a style other than 4.
void objDualWieldPlayer_GlobalLeftHeld(gml::GMLInstance* self, gml::GMLInstance* other);
// Pick up or throw with control, except in styles 1 and 4 and in the armed
// (guns together) and reload poses.
void objDualWieldPlayer_GlobalRightPress(gml::GMLInstance* self, gml::GMLInstance* other);
// The bullet kills, except during the roll (before its frame 19).
void objDualWieldPlayer_BulletHit(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::player {

// The twins' draw hooks of style 3: the overlay offsets follow the pose, and
// the overlay is drawn over the body.
void dual_wield_overlay_offsets(gml::GMLInstance* self);
void dual_wield_overlay(gml::GMLInstance* self);

}  // namespace qwv2::player
