// The choice of a finisher when the Space action finishes a knocked-down
// enemy: whether the body calls for the special family (the finisher then
// depends on the player's character), whether the player's pose drops the
// held item, and which execution object takes the player's place and which
// sprite it shows. P is the player (the first objPlayerParent instance), V
// the body's sprite. Objects and sprites, or qwv2::player::kUndefined where
// no rule holds.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Built after the sprite constants are bound.
void finisher_choice_build();

namespace qwv2::player {

// 1 for the seven special body sprites, else 0.
double downed_sprite_is_special(double bodySprite);
// 1 when P's pose is one of the weapon-holding walk poses, else 0.
double player_pose_drops_weapon();
// By P's object. The sprite for object 1051 also plays sound 83.
double finisher_object_special();
double finisher_sprite_special();
// By P's pose, P's object and V.
double finisher_object(double bodySprite);
// By P's pose and object, V, and the finisher's object and victim_sprite;
// two rules play a sound as well.
double finisher_sprite(gml::GMLInstance* finisher, double bodySprite);

}  // namespace qwv2::player
