/*
 * Gives scripts the room number and the mouse position as values. The room number written by
 * room_set is kept in g_room and read back from there, while the comparisons ask the room manager
 * for the current room instead.
 */
#include "runekiln/lib/variables/BuiltinGlobals.h"

#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/resources/RoomManager.h"

namespace gml {

namespace {

int32_t g_room = 0;

const ResidentRoom* current_room()
{
    const RoomManager* rooms = RoomManager::Instance();
    return rooms ? rooms->CurrentRoom() : nullptr;
}

}  // namespace

void room_set(const GMLValue* value) { g_room = value_to_int(value); }

GMLValue* room_get(GMLValue* result) { return value_init_real(result, g_room); }

int32_t room_global() { return g_room; }

bool room_equals(const GMLValue* value)
{
    const ResidentRoom* room = current_room();
    // Without a current room this is false for every value, so room_differs is then true for every
    // value.
    return room && value_to_int(value) == room->roomIndex;
}

bool room_differs(const GMLValue* value) { return !room_equals(value); }

GMLValue* mouse_x_get(GMLValue* result)
{
    const InputManager* input = InputManager::Instance();
    // Reads as 0 while there is no input manager.
    return value_init_real(result, input ? input->MouseX() : 0.0);
}

GMLValue* mouse_y_get(GMLValue* result)
{
    const InputManager* input = InputManager::Instance();
    return value_init_real(result, input ? input->MouseY() : 0.0);
}

}  // namespace gml
