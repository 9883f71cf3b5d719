// The least form of the scene-title card objRoomSnapshotCard (object 2051):
// started by a scene setting its active to 2, it waits 540 steps, whitens
// the view by 0.01 a frame and, once it is white, goes to the next room in
// the room order (to room 268 from room 273). The snapshot of the room's
// instances and the title it shows are left to the card's own issue.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

// active 2: active 1 and alarm 0 in 540 steps; once white, the next room.
void objRoomSnapshotCard_Step(gml::GMLInstance* self, gml::GMLInstance* other);
// The whitening starts.
void objRoomSnapshotCard_Alarm0(gml::GMLInstance* self, gml::GMLInstance* other);
// The view covered in white at the whiteness reached, raised by 0.01.
void objRoomSnapshotCard_Draw(gml::GMLInstance* self, gml::GMLInstance* other);
