/*
 * Stops the figure's animation when it is made, then adjusts the figure and the scene markers
 * according to the current room.
 */
#include "Software/Code/world/scene_actors/SceneFigure.h"

#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/script/ScriptAccess.h"

using namespace gml::script;
using namespace qwv2::catalogue;

namespace qwv2::scene_figure {

void scene_figure_create(GMLInstance* self, GMLInstance*)
{
    set(self, Builtin::image_speed, 0);
    if (current_room() == ToIndex(RoomId::room_9)) {
        with_object(ObjectId::objSceneMarker, [](GMLInstance* marker) { set(marker, Builtin::visible, 0); });
        set(self, Builtin::image_angle, 270);
    }
    // Solidity is cleared as well as visibility because a hidden instance that is still solid goes
    // on counting in collisions.
    if (current_room() == ToIndex(RoomId::room_242)) {
        with_object(ObjectId::objSceneMarker, [](GMLInstance* marker) {
            set(marker, Builtin::visible, 0);
            set(marker, Builtin::solid, 0);
        });
        set(self, Builtin::visible, 0);
    }
}

}  // namespace qwv2::scene_figure
