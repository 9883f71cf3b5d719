// The breakable panes (705 and its children 682 and 683, and the long pane
// 1505): a player character in a pose of positive kind that runs into an
// intact pane breaks it at once; a pane a collider marked hit breaks when
// its alarm 0 fires. The 32-pixel panes burst into 64 spinning fragments
// and about 32 flickering puffs, the long pane's alarm into 64 fragments,
// after which it is gone.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// Creates of 682 and 683: the sprite follows the nearest wall's kind.
void pane_vertical_create(gml::GMLInstance* self, gml::GMLInstance* other);
void pane_horizontal_create(gml::GMLInstance* self, gml::GMLInstance* other);
// Step of 682, 683, 705 and 1505.
void pane_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Alarm 0 of 682, 683 and 705.
void pane_shatter_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// Alarm 0 of 1505: the burst, then the pane is destroyed.
void long_pane_shatter_alarm(gml::GMLInstance* self, gml::GMLInstance* other);
// Draw of 705: shadow 3 pixels right and down, then the pane.
void pane_draw(gml::GMLInstance* self, gml::GMLInstance* other);
