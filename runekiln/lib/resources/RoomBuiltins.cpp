/*
 * Each room built-in resolves its room argument to an index, where a negative index means no room,
 * and then either works on the ResourceDatabase or hands the request to the RoomManager. Room
 * changes are only noted as pending here; RoomManager::ProcessRoomChange carries them out later.
 * Edits to a RoomRecord are seen when the manager next reads that record, such as on entering the
 * room. Answers are written into the caller's result, which is also returned.
 */
#include "runekiln/lib/resources/RoomBuiltins.h"

#include <cstring>
#include <vector>

#include "engine/services/localization/TxLocalizationManager.h"
#include "runekiln/lib/builtins/ArgText.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/ResourceHandles.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/ResidentRoom.h"

namespace gml {

namespace {

ResourceDatabase* rooms_database() { return ResourceDatabase::Instance(); }

// Null covers both an unresolved handle and an absent database, so the callers need a single test
// before they edit.
RoomRecord* room_record_of(const GMLValue* room)
{
    int32_t index = resolve_room(room);
    return index >= 0 && rooms_database() ? rooms_database()->GetRoomRecord(index) : nullptr;
}

GMLValue* room_nothing(GMLValue* result) { return value_make(result, ValueTag::Undefined); }

}  // namespace

GMLValue* room_goto(GMLValue* result, const GMLValue* room)
{
    int32_t index = resolve_room(room);
    // SetPendingRoom ignores an index without a room, leaving an earlier request standing. Of
    // several valid requests before the change is processed, the last one wins.
    if (RoomManager* rooms = RoomManager::Instance(); rooms && index >= 0) rooms->SetPendingRoom(index);
    return room_nothing(result);
}

GMLValue* room_goto_next(GMLValue* result)
{
    // The step is taken from the current room, not from a pending one, so calling this twice
    // before the change still moves one room on.
    RoomManager::Get().GotoNextRoom();
    return room_nothing(result);
}

GMLValue* room_next(GMLValue* result, const GMLValue* room)
{
    int32_t index = resolve_room(room);
    const ResourceDatabase* data = rooms_database();
    if (index < 0 || !data) return value_init_real(result, 0.0);
    int32_t count = data->GetRoomOrderCount();
    // With the order 4, 7, 2, room 2 sits at position 2 and (2 + 1) % 3 gives position 0, so the
    // answer is 4. An empty order skips the loop, so the modulo never divides by zero.
    for (int32_t position = 0; position < count; ++position)
        if (data->GetRoomInOrder(position) == index)
            return value_init_real(result, data->GetRoomInOrder((position + 1) % count));
    return value_init_real(result, -1.0);
}

GMLValue* room_previous(GMLValue* result, const GMLValue* room)
{
    int32_t index = resolve_room(room);
    const ResourceDatabase* data = rooms_database();
    if (index < 0 || !data) return value_init_real(result, 0.0);
    // Trails the loop by one room: with the order 4, 7, 2, asking for 7 answers 4, while asking
    // for 4 answers this starting 0.
    int32_t last = 0;
    for (int32_t position = 0; position < data->GetRoomOrderCount(); ++position) {
        int32_t here = data->GetRoomInOrder(position);
        if (here == index) return value_init_real(result, last);
        last = here;
    }
    return value_init_real(result, -1.0);
}

GMLValue* room_exists(GMLValue* result, const GMLValue* room)
{
    int32_t index = resolve_room(room);
    RoomManager* rooms = RoomManager::Instance();
    return value_init_real(result, index >= 0 && rooms && rooms->RoomExists(index) ? 1.0 : 0.0);
}

GMLValue* room_get_name(GMLValue* result, const GMLValue* room)
{
    int32_t index = resolve_room(room);
    const char* name = index >= 0 && rooms_database() ? rooms_database()->GetRoomName(index) : "";
    return value_make_string_bytes(result, name, static_cast<int32_t>(std::strlen(name)));
}

GMLValue* room_duplicate(GMLValue* result, const GMLValue* room)
{
    int32_t index = resolve_room(room);
    if (index < 0 || !rooms_database()) return value_init_real(result, 0.0);
    int32_t copy = rooms_database()->DuplicateRoom(index);
    // The handle is made at the copy's own index, so the number returned to the script serves for
    // both. A failed copy registers nothing and its negative index is passed on.
    if (copy >= 0) HandleRegistry::Get().Rooms().CreateAt(copy);
    return value_init_real(result, copy);
}

GMLValue* room_instance_add(GMLValue* result, const GMLValue* room, const GMLValue* x, const GMLValue* y,
                            const GMLValue* object)
{
    int32_t index = resolve_room(room);
    if (index < 0 || !rooms_database()) return value_init_real(result, -1.0);
    return value_init_real(result, rooms_database()->AddRoomInstance(index, arg_int(object), arg_int(x), arg_int(y)));
}

GMLValue* room_instance_clear(GMLValue* result, const GMLValue* room)
{
    RoomRecord* record = room_record_of(room);
    if (!record) return room_nothing(result);
    record->instances.clear();
    InstanceManager& instances = InstanceManager::Get();
    // By id: a destroy event may destroy other instances of the room.
    std::vector<int32_t> ids;
    // Rooms are matched by index, not by pointer to the current room, so the room named need not
    // be the one being played.
    for (GMLInstanceCore* core = instances.ByObject().Head(); core; core = core->nextByObject)
        if (core->room && core->room->roomIndex == record->roomIndex && core->IsLive()) ids.push_back(core->id);
    // Each id is looked up afresh, and one that an earlier destroy event already dealt with is
    // skipped. Instances created by those events are not in the list and stay.
    for (int32_t id : ids) {
        GMLInstanceCore* core = instances.FindById(id);
        if (core && core->instance && core->IsLive()) instance_destroy(core->instance);
    }
    instances.FlushDestroyQueue();
    return room_nothing(result);
}

GMLValue* room_tile_clear(GMLValue* result, const GMLValue* room)
{
    if (RoomRecord* record = room_record_of(room)) record->tiles.clear();
    return room_nothing(result);
}

GMLValue* room_set_width(GMLValue* result, const GMLValue* room, const GMLValue* width)
{
    // The record holds 16 bits, so sizes up to 32767 are kept as given. The room_width global is
    // not touched here; MakeCurrent copies the record into it when the room is entered.
    if (RoomRecord* record = room_record_of(room)) record->width = static_cast<int16_t>(arg_int(width));
    return room_nothing(result);
}

GMLValue* room_set_height(GMLValue* result, const GMLValue* room, const GMLValue* height)
{
    if (RoomRecord* record = room_record_of(room)) record->height = static_cast<int16_t>(arg_int(height));
    return room_nothing(result);
}

GMLValue* object_find_by_name(GMLValue* result, const GMLValue* name)
{
    const ResourceDatabase* data = rooms_database();
    ArgText text(name);
    if (data) {
        for (int32_t object = 0; object < data->ObjectCount(); ++object) {
            if (!data->HasObject(object)) continue;
            const char* objectName = data->GetObjectName(object);
            // Lengths are compared first, so memcmp stays within both names, and an empty name
            // matches without reading the text pointer. The match is exact, including case.
            if (static_cast<int32_t>(std::strlen(objectName)) == text.Length() &&
                (text.Length() == 0 || std::memcmp(objectName, text.Data(), static_cast<size_t>(text.Length())) == 0)) {
                HandleRegistry* registry = HandleRegistry::Instance();
                // A matching name whose object is not in the registry does not end the search; a
                // later object of the same name can still answer.
                if (registry && registry->GetObject(object)) return value_init_real(result, object);
            }
        }
    }
    return value_clear(result);
}

GMLValue* get_localized_string(GMLValue* result, const GMLValue* id)
{
    TxLocalizationManager* texts = TxLocalizationManager::Instance();
    TxStringView text = texts ? texts->GetTextByIndex(arg_int(id), -1) : TxStringView();
    // A missing manager leaves the default view, and that or an empty text becomes an empty
    // string, so scripts get a string in every case.
    if (text.Length() <= 0 || !text.Data()) return value_make_string_bytes(result, "", 0);
    return value_make_string_bytes(result, text.Data(), text.Length());
}

}  // namespace gml
