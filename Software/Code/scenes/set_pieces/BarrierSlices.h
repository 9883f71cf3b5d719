// The pieces of a broken rewinding barrier: objBarrierSlice (1826), a slice
// that slides and spins in proportion to its speed (drawn only by the
// full-view effects), and objBarrierGlint (1827), a glint beside each slice
// that flickers through eight frames and goes. Its twin objGlint (1158), the
// short flash that panes, panels and other scene objects make, shares its
// create and step.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objBarrierSlice_Create(gml::GMLInstance* self, gml::GMLInstance* other);
void objBarrierSlice_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void glint_create(gml::GMLInstance* self, gml::GMLInstance* other);
void glint_step(gml::GMLInstance* self, gml::GMLInstance* other);
