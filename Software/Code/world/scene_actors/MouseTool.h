// The mouse tool (objMouseTool, object 2298), placed by rooms: a global
// right press moves it to the pointer and removes every room skipper
// (object 1045) that overlaps any mouse tool, each once; a global left
// release clears its drag flag and never moves it. Nothing in the game
// starts a drag, so the tool draws nothing (its draw replaces the sprite's)
// and has no step.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

namespace qwv2::mouse_tool {

void mouse_tool_create(gml::GMLInstance* self, gml::GMLInstance* other);
void mouse_tool_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void mouse_tool_right_press(gml::GMLInstance* self, gml::GMLInstance* other);
void mouse_tool_left_release(gml::GMLInstance* self, gml::GMLInstance* other);

}  // namespace qwv2::mouse_tool
