#include "Software/Code/room_setup/RoomCameraAngles.h"

gml::GMLValue* room_camera_angle_table(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    // The per-room view adjustments are filled in with the room set-up
    // scripts; until then every room keeps what the camera scripts set.
    return gml::value_init_real(result, 0.0);
}
