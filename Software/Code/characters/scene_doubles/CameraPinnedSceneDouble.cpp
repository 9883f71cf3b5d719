/*
 * Puts view 0 back at the room's origin on every step and then runs the camera-angle script, whose
 * result is dropped.
 */
#include "Software/Code/characters/scene_doubles/CameraPinnedSceneDouble.h"

#include "Software/Code/state/tables/RoomCameraAngles.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

void objCameraPinnedSceneDouble_Step(gml::GMLInstance* self, gml::GMLInstance* other)
{
    gml::room_array_set(gml::kViewXView, 0, 0.0);
    gml::room_array_set(gml::kViewYView, 0, 0.0);
    gml::script::Value ignored;
    room_camera_angle_table(ignored.out(), self, other);
}
