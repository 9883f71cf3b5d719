/*
 * Writes 0 to result and leaves both instances untouched.
 */
#include "Software/Code/room_setup/RoomSetup.h"

gml::GMLValue* room_setup(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    return gml::value_init_real(result, 0.0);
}
