// Level props that stand still and play their animation once now and then,
// driven by alarm 0 and the animation end: the prop re-armed every 200 to
// 399 steps (objIntervalAnimProp, turned toward object 161 in room 9), the
// prop resting 300 to 599 steps after each play (objRandomAnimProp), the
// prop resting 100 steps (objPausingAnimProp), and the puffing talker, which
// puffs out a drifting puff after each play and, while its conversation is
// pending, holds the player within 72 px and runs its dialogue parts.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void interval_anim_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void interval_anim_prop_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
void random_anim_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void random_anim_prop_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
void pausing_anim_prop_create(gml::GMLInstance* self, gml::GMLInstance* other);
void pausing_anim_prop_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
void puffing_talker_create(gml::GMLInstance* self, gml::GMLInstance* other);
void puffing_talker_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
void puffing_talker_step(gml::GMLInstance* self, gml::GMLInstance* other);
