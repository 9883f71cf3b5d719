// The game's camera globals as the room's views: the camera scripts and the
// scenes move the camera by writing element 0 of them, the room manager
// draws view n through element n, and whatever reads them reads the views.
#pragma once

struct QWV2GameRoles;

namespace qwv2 {

// Binds the script globals the roles name for the views' rectangle (left,
// top, width, height) to the room's view arrays of the same measure.
void bind_view_rectangle_globals(const QWV2GameRoles& roles);

}  // namespace qwv2
