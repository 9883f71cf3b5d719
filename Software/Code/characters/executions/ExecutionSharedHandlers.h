// The handlers the execution objects share: the victim layer drawn under
// the execution's own sprite (at the layer's own frame, or at the
// execution's frame), and the animation end that freezes the execution at
// frame 0. Their least form, for the executions that use them so far
// (object 791 draws its layer and ends its animation; 1344 and 2323 draw
// the victim at their own frame).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// body_sprite at layer_frame, then the execution's own sprite at
// image_index; both at (x, y) with the instance's scales, angle, blend and
// alpha.
void draw_victim_then_self(gml::GMLInstance* self, gml::GMLInstance* other);
// The same with the victim at the execution's image_index.
void draw_victim_at_own_frame_then_self(gml::GMLInstance* self, gml::GMLInstance* other);
// image_speed = 0, image_index = 0.
void execution_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::executions {

// The executions' shadowed draw: the victim (body_sprite at layer_frame)
// and the own sprite in black at alpha 0.5 one pixel right and down, then
// both at (x, y) with image_blend and image_alpha.
void draw_victim_then_self_shadowed(gml::GMLInstance* self);

}  // namespace qwv2::executions
