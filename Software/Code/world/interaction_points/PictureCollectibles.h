// The picture collectibles (objPictureCollectible 2235 and its twin 2236):
// pictures that bob while the player stands close and, taken once with the
// confirm press, start the room's dialogue, mark the room's entry of the
// ten pictures found and run the picture achievement's check. Their create
// is the shared still-marker create (image_speed 0, used 0, dir 0).
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void picture_collectible_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void picture_collectible_twin_draw(gml::GMLInstance* self, gml::GMLInstance* other);
void picture_collectible_press(gml::GMLInstance* self, gml::GMLInstance* other);
void picture_collectible_twin_press(gml::GMLInstance* self, gml::GMLInstance* other);

namespace qwv2::interaction {

// The entry of pictures_found a room marks and the dialogue it starts;
// entry -1 for a room of no group. The twin knows the first eight groups.
struct PictureGroup {
    int entry;
    double dialogue;
};
PictureGroup picture_group(int room, bool twin);

}  // namespace qwv2::interaction
