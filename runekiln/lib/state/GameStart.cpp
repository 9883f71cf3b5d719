#include "runekiln/lib/state/GameStart.h"

#include "runekiln/lib/core/GameHooks.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RequestGlobals.h"
#include "runekiln/lib/core/RuntimeNotices.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace gml {

namespace {

void set_os_type()
{
    GlobalVariables& globals = global_variables();
    if (globals.values && kOsTypeGlobal < globals.count)
        value_set_string(&globals.values[kOsTypeGlobal], TxString("win32"));
}

}  // namespace

void StartGame()
{
    create_runtime_pools();
    value_set_real(&restart_request_global(), 0.0);
    value_set_real(&end_request_global(), 0.0);
    value_set_real(&last_key_global(), 0.0);
    forget_notices();
    reset_global_variables();
    set_os_type();
    value_set_string(&empty_string_global(), TxString());
    value_set_string(&working_directory_global(), TxString());
    for (void (*bind)() : game_hooks().bindResourceConstants)
        if (bind) bind();
    // An empty room order names no first room: the room global is left
    // alone and no room is requested.
    const ResourceDatabase* database = ResourceDatabase::Instance();
    int32_t first = database ? database->GetRoomInOrder(0) : -1;
    if (first >= 0) {
        GMLValue room;
        value_init_real(&room, first);
        room_set(&room);
    }
}

void RestartGameGlobals()
{
    reset_global_variables();
    set_os_type();
}

void EndGame()
{
    destroy_all_instances();
    // Instances kept by rooms that are not current are freed with their
    // rooms while the pools still exist.
    // The game's end is teardown: it also runs where the loading stopped
    // before the managers were made.
    if (RoomManager* rooms = RoomManager::Instance()) rooms->ReleaseAll();
    if (InstanceManager* instances = InstanceManager::Instance()) instances->DestroyAll();
    // No script runs after the game's end: the values that live outside the
    // pools give their strings and arrays back while the pools still exist,
    // so nothing they hold is lost with the pools.
    release_global_variables();
    runtime_globals_release();
    for (GMLValue* value : {&load_request_global(), &room_width_global(), &room_height_global(), &room_speed_global(),
                            &room_persistent_global(), &room_last_global(), &background_colour_global(),
                            &background_showcolour_global(), &view_enabled_global(), &view_current_global()})
        value_set_real(value, 0.0);
    destroy_runtime_pools();
}

}  // namespace gml
