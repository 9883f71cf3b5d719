// What the options menu and the controls menu share of their look: the
// backdrop surface's painting, the layers drawn under and over the menu's
// own content, and the alarms that keep the backdrop's figures coming.
// Each reads and writes only the menu instance's own variables
// (`options_wobble_phase`, `backdrop_surface`, `page_surface`, `closing`,
// `intro_fade`, `intro_fade_late`, `intro_flash`, the colour waves).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Paints `backdrop_surface`: black ground, the pulsing glow round the sun
// disc, then the far, middle and near scenery with the flyers of each
// depth band in front of it. The options menu also sends the glow's colour
// to the keyboard lighting (`keyboardLight`). Resets the render target.
void menu_backdrop_paint(gml::GMLInstance* self, bool keyboardLight);
// The first thing a menu's draw does: the gradient, glows, backdrop
// surface, drifters, the white opening or closing flash, the letterbox bars
// and the text page. Leaves the projection upright. It first turns the fog
// off, which the menus never set: fog an earlier room left on would paint
// the sun, the sliders, the scenery and the surfaces in one flat colour for
// as long as the menu is open (the step's painting follows the draw).
void menu_backdrop_draw(gml::GMLInstance* self);
// The last thing a menu's draw does: the uniform flash, the opening fade,
// or the closing fade that ends in the main menu's room (room 0).
void menu_transition_draw(gml::GMLInstance* self);

// The menus' alarms 0-2: one near, middle or far scenery figure at the
// right edge, the alarm set again.
void menu_scenery_alarm_near(gml::GMLInstance* self, gml::GMLInstance* other);
void menu_scenery_alarm_mid(gml::GMLInstance* self, gml::GMLInstance* other);
void menu_scenery_alarm_far(gml::GMLInstance* self, gml::GMLInstance* other);
// Alarm 3: one drifter at the left, the alarm set again.
void menu_drifter_spawn(gml::GMLInstance* self, gml::GMLInstance* other);
// The backdrop part of a menu's create, in this order: alarms 0-3 armed
// (150 + random(350), 176 + random(400), 160 + random(40), 300), then one
// near, two middle and five far scenery figures and five drifters. The
// caller's loop counter is its own to set (it ends at 5).
void menu_backdrop_populate(gml::GMLInstance* self);
