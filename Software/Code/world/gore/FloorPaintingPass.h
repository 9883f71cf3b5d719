// The floor decal controller's painting pass: the pieces of blood, gore,
// debris and decal that have settled are painted into the floor surface
// once (at twice the room's resolution) and destroyed, and a room snapshot
// is painted back at the surface's own resolution. The caller has set the
// floor surface as the drawing target.
#pragma once

void paint_settled_pieces();
