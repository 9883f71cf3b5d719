// The 8 x 8 tiles that cap the open ends of the editor's wall lines and
// cover the cells where pieces meet. They are never placed by hand: each
// rebuild deletes the whole joint layer and derives it again from the wall
// pieces present, appending every new tile to the editor's tile_list.
#pragma once

// Ignores the calling instance, so a wall piece just destroyed may call it.
void editor_rebuild_wall_tiles();
