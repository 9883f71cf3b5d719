// The level editor's step, keys and mouse wheel: the rotation wrap, the
// tool resets, the input lock after a window or menu closes, following the
// pointer and moving a picked item or enemy; the mode keys, tool toggles,
// save, load, run and quit; the tile choice with the wheel.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void objLevelEditor_Step(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_KeyEscape(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_Key1(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_Key2(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_Key3(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_Key4(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_Key5(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_KeyC(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_KeyF(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_KeyG(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_KeyL(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_KeyP(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_KeyU(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_ReleaseU(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_KeyS(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_WheelUp(gml::GMLInstance* self, gml::GMLInstance* other);
void objLevelEditor_WheelDown(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::editor {

// The tile the wheel chooses next on a sheet of the size (16-pixel steps,
// row by row, wrapping at both ends).
struct TileChoice {
    double x, y;
};
TileChoice wheel_tile(TileChoice at, double width, double height, bool down);
// 450 -> 90, -90 -> 270: one wrap each way a step.
double wrap_place_angle(double angle);

}  // namespace qwv2::editor
