#include "Software/Code/base/PendingRoomSwitch.h"

int32_t& pending_room_switch_flag()
{
    static int32_t flag = 0;
    return flag;
}

void process_pending_room_switch()
{
    // The switch itself is made with the progress subsystem's room
    // transitions.
    pending_room_switch_flag() = 0;
}
