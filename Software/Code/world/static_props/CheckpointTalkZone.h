// The checkpoint talk zone (objCheckpointTalkZone, 1264): when the player
// walks into its fixed rectangle it writes a checkpoint (with itself marked
// so that a restored zone only opens the doors and goes), holds the player
// in a pose through dialogue part 3 and the pose's last frames, then gives
// control back, opens the level's swing doors, rebuilds the grid without
// them, switches the enemies' hold off and removes itself. Without a player
// it waits.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void checkpoint_talk_step(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::props {

// Whether a point lies strictly inside the zone's rectangle.
bool inside_checkpoint_talk_zone(double x, double y);

}  // namespace qwv2::props
