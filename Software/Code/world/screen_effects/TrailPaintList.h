// What the trail effects paint into their trail surface every step: the
// scene's objects one after another in a fixed order, each as it looks now
// (so that it leaves a trail), with the few entries that do more: the
// rainbow columns of the light wall scene, the floor decals' surface, the
// corpses hidden from the normal drawing, legs under the enemies, the
// common enemy kind's sprite, the glowing actors and the tethered set piece.
// Every entry that changes the blend mode, fog or alpha puts it back.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::trails {

// The paint origin, a room point taken from every painted position: view
// 0's top-left for the screen trail, (0, 0) for the room trail, which also
// paints two more objects and the dead bodies' overlays.
struct PaintOrigin {
    double x, y;
    bool room;
};

void run_paint_list(gml::GMLInstance* self, gml::GMLInstance* other, const PaintOrigin& origin);

// The entries of the player character 1199, the charging hazard 1195, the
// rosette 1193 and the shimmer prop 1194.
void paint_tinted_player(gml::GMLInstance* actor, const PaintOrigin& origin);
void paint_charging_hazard(gml::GMLInstance* actor, const PaintOrigin& origin);
void paint_rosette(gml::GMLInstance* actor, const PaintOrigin& origin);
void paint_shimmer_twin(gml::GMLInstance* actor, const PaintOrigin& origin);

// An instance drawn as itself at its position less the origin.
void paint_as_itself(gml::GMLInstance* actor, const PaintOrigin& origin);

}  // namespace qwv2::trails
