// What the props, walls and effects of this folder do to an instance's
// built-ins that the script-access header does not name (friction, the two
// speed components, the blend colour, alarms), and the sprite draws they
// make, written once.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::props {

// A built-in read straight from its slot (gml::kVar... numbering).
double slot_number(const gml::GMLInstance* self, int32_t builtin);

// Writes through the variables' setters; a null instance is left alone.
void set_friction(gml::GMLInstance* self, double friction);
void set_hspeed(gml::GMLInstance* self, double hspeed);
void set_vspeed(gml::GMLInstance* self, double vspeed);
void set_image_blend(gml::GMLInstance* self, double colour);
void set_image_alpha(gml::GMLInstance* self, double alpha);
void set_depth(gml::GMLInstance* self, double depth);
void set_gravity(gml::GMLInstance* self, double gravity);
void set_gravity_direction(gml::GMLInstance* self, double direction);
void set_persistent(gml::GMLInstance* self, double persistent);
// Alarm n counts the value truncated toward zero; below 1 it never fires.
void set_alarm(gml::GMLInstance* self, int32_t n, double steps);

// draw_set_blend_mode (0 normal, 1 additive, 2 darkening by the source).
void set_blend_mode(double mode);

// choose: argument k + 1, k the whole part of random(count) (0 for none).
double choose_of(std::initializer_list<double> values);
// random(frame count of the instance's sprite): 0 for a sprite that does
// not exist.
double random_frame(const gml::GMLInstance* self);

// sign: -1, 0 or 1.
constexpr double sign_of(double value) { return value > 0.0 ? 1.0 : (value < 0.0 ? -1.0 : 0.0); }

// sprite_get_number, _width and _height of a sprite index.
double sprite_frames(double sprite);
double sprite_width(double sprite);
double sprite_height(double sprite);

struct SpriteDraw {
    double sprite, frame, x, y;
    double xscale = 1.0, yscale = 1.0, angle = 0.0;
    double colour = 16777215.0, alpha = 1.0;
};
// The instance's own sprite, frame, position, scales, angle, blend and alpha.
SpriteDraw self_sprite_draw(const gml::GMLInstance* self);
// draw_sprite_ext with the draw's values.
void draw_sprite_with(const SpriteDraw& draw);
// The draw in black at half alpha, where it stands: the shadow layer of a
// figure.
SpriteDraw in_shadow(SpriteDraw draw);
// The draw's shadow one pixel down and right, then the draw.
void draw_sprite_with_shadow(const SpriteDraw& draw);
// The instance's own sprite as the runtime's default draw has it: its frame,
// position, scales, angle, blend colour and alpha.
void draw_own_sprite(const gml::GMLInstance* self);
// draw_sprite: unit scale, unrotated, untinted.
void draw_sprite_plain(double sprite, double frame, double x, double y);
// The instance's sprite, frame, scales and angle in black at alpha 0.5,
// moved (offset, offset).
void draw_shadow_of(const gml::GMLInstance* self, double offset);
// draw_circle_colour and draw_ellipse_colour: shaded from the centre colour
// to the edge colour, filled unless outline.
void draw_circle_shaded(double x, double y, double radius, double centre, double edge, bool outline);
void draw_ellipse_shaded(double x1, double y1, double x2, double y2, double centre, double edge, bool outline);

}  // namespace qwv2::props
