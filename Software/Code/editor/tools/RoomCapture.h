// The level's overview picture (Ctrl+U): the room drawn once, off screen,
// into a room-sized surface with only the editor and the object markers
// active (so the tile layers and the markers show), then made a sprite.
// Tile layers 1010 to 1019 are shown while drawing and hidden after; the
// room's colour is left on. The picture is made opaque (the frame's clear
// and the editor's subtractive screen texture leave its alpha at zero, so
// the preview showed nothing). A new capture frees the previous capture's
// surface and sprite, which would otherwise stay behind at every Ctrl+U.
// Self is the editor; the new sprite is kept in capture_sprite.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

double editor_capture_room_sprite(gml::GMLInstance* self);
// Frees the capture's sprite (U let go with Ctrl held).
void editor_drop_room_sprite(gml::GMLInstance* self);
// The capture's preview, drawn while U is held: the sprite, then the
// surface over it, each at (128, 128) in red, whichever of them exists.
void editor_draw_room_capture(gml::GMLInstance* self);
