// The handlers the execution objects share: their creates (which clear the
// values the execute script hands over afterwards), the victim's body drawn
// under the execution's own sprite (at body_frame or at the execution's
// frame, with the per-frame overlay or the room's overlay when asked), the
// rest at the animation end, and the finish at the animation end.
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
// The shared creates, each in its order:
// A: body_frame_end 0, body_frame 0, image_speed 0.25, strike_done 0.
void execution_create_a(gml::GMLInstance* self, gml::GMLInstance* other);
// B: as A at 0.15 or 0.25, then draw_overlay 0, normal_yscale 1.
void execution_create_b_slow(gml::GMLInstance* self, gml::GMLInstance* other);
void execution_create_b_fast(gml::GMLInstance* self, gml::GMLInstance* other);
// C: image_speed 0, strike_done 0, draw_overlay 0, normal_yscale 1.
void execution_create_c(gml::GMLInstance* self, gml::GMLInstance* other);
// C with ammo: image_speed 0, ammo 0, draw_overlay 0, normal_yscale 1; and
// with the room overlay: draw_room_overlay 0 in place of draw_overlay.
void execution_create_c_ammo(gml::GMLInstance* self, gml::GMLInstance* other);
void execution_create_c_ammo_room(gml::GMLInstance* self, gml::GMLInstance* other);
// D: image_speed 0, strike_done 0; D with ammo: image_speed 0, ammo 0.
void execution_create_d(gml::GMLInstance* self, gml::GMLInstance* other);
void execution_create_d_ammo(gml::GMLInstance* self, gml::GMLInstance* other);

// The draws above, then, while draw_overlay > 0 (draw_room_overlay > 0):
// draw_angle = image_angle, the overlay offsets of the frame, and the
// per-frame overlay (the room's overlay).
void draw_victim_then_self_with_overlay(gml::GMLInstance* self, gml::GMLInstance* other);
void draw_victim_then_self_with_room_overlay(gml::GMLInstance* self, gml::GMLInstance* other);
void draw_victim_at_own_frame_with_overlay(gml::GMLInstance* self, gml::GMLInstance* other);

// The rest: image_speed = 0, image_index = 0.
void execution_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);
// The rest, then the finish: the corpse of body_sprite at body_frame_end,
// the executor destroyed, the character brought back.
void execution_finish_at_animation_end(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::executions {

// The overlay branches of the draws, on their own (for the executions with
// draws of their own).
void draw_overlay_branch(gml::GMLInstance* self);
void draw_room_overlay_branch(gml::GMLInstance* self);

// The executions' shadowed draw: the victim (body_sprite at layer_frame)
// and the own sprite in black at alpha 0.5 one pixel right and down, then
// both at (x, y) with image_blend and image_alpha.
void draw_victim_then_self_shadowed(gml::GMLInstance* self);

}  // namespace qwv2::executions
