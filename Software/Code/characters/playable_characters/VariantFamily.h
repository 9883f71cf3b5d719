// The three-variant family: objPlayerPrisonVariant (2104),
// objPlayerGuardVariant (2157) and objPlayerBaseVariant (1225), one
// character in three sprite sets with one create, step and draw over the
// members' table (legs sprite, played-character number, spared enemies),
// and the base variant's own guard on the right button.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// The standard create, sprite 2393 in ten rooms, and the member's
// played-character number where it has one.
void variant_family_create(gml::GMLInstance* self, gml::GMLInstance* other);
// The character step frame alone: no countdown, contact tested first.
void variant_family_step(gml::GMLInstance* self, gml::GMLInstance* other);
// Glow, aim, shadows, the member's legs and the body.
void variant_family_draw(gml::GMLInstance* self, gml::GMLInstance* other);
// Pick up or throw with control, except in sprites 2393 and 3482.
void objPlayerBaseVariant_GlobalRightPress(gml::GMLInstance* self, gml::GMLInstance* other);
