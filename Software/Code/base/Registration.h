// How a game subsystem registers its event handlers, input filters and room
// and instance creation code.
//
// Every folder of Software/Code is one subsystem, and every subsystem
// defines, by this convention, the function that hands out its tables:
//
//     // Software/Code/doors/DoorRegistrations.cpp
//     #include "Software/Code/base/Registration.h"
//     namespace qwv2 {
//     namespace {
//     using enum catalogue::ObjectId;
//     constexpr EventEntry kEvents[] = {
//         {objSwingDoorA, gml::kEventCreate, 0, objSwingDoorA_Create},
//         {objSwingDoorA, gml::kEventCollision, objWall, objSwingDoorA_Collision_objWall},
//     };
//     }  // namespace
//     SubsystemTables doors_registrations() { return {"doors", kEvents, {}}; }
//
// Creation code goes the same way, rooms named by the catalogue's ids:
//
//     constexpr RoomCodeEntry kRoomCode[] = {{rmFirstLevelRoom, rmFirstLevelRoom_Create}};
//     constexpr InstanceCodeEntry kInstanceCode[] = {{rmFirstLevelRoom, 100123, inst100123_Create}};
//     SubsystemTables levels_registrations()
//     {
//         return {.name = "levels", .roomCode = kRoomCode, .instanceCode = kInstanceCode};
//     }
//     }  // namespace qwv2
//
// The build writes the list of every subsystem's function
// (GameSubsystems.h), so the program and the tests get the game's tables
// the same way, and nothing depends on static initialisation or on a file
// being linked for its side effects. A folder that does not define its
// function does not link.
//
// Objects are named by the catalogue's ids (catalogue/Objects.h), never by
// number: a plain number does not convert to an entry, and an id made from
// a number the catalogue does not list (ObjectId(9999)) does not compile.
// An event type above 10 does not compile either. What only the whole list
// shows (a pair registered twice) is found when the game starts
// (register_game_events, GameEvents.h).
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/input/InputFilter.h"
#include "runekiln/lib/rooms/CreationCode.h"

namespace qwv2 {

namespace registration_checks {
// Never defined and never constexpr: a registration that reaches one of
// these in its constant evaluation does not compile, and the compiler's
// message names the reason.
void object_id_is_not_in_the_catalogue();
void event_type_is_above_10();
void only_collisions_name_an_object_as_subtype();
void room_id_is_not_in_the_catalogue();
}  // namespace registration_checks

// An object the catalogue lists.
struct CatalogueObject {
    consteval CatalogueObject(catalogue::ObjectId id) : index(catalogue::ToIndex(id))  // NOLINT: implicit on purpose
    {
        if (!catalogue::IsObjectCatalogued(index)) registration_checks::object_id_is_not_in_the_catalogue();
    }
    int32_t index;
};

// One event handler of an object: (object, type, subtype) -> handler.
struct EventEntry {
    consteval EventEntry(CatalogueObject object, int32_t type, int32_t subtype, gml::EventHandler handler)
        : registration{object.index, type, subtype, handler}
    {
        if (static_cast<uint32_t>(type) > gml::kLastEventType) registration_checks::event_type_is_above_10();
    }
    // A collision with the instances of another object (and of its
    // descendants), named like the object.
    consteval EventEntry(CatalogueObject object, int32_t type, CatalogueObject other, gml::EventHandler handler)
        : registration{object.index, type, other.index, handler}
    {
        if (type != gml::kEventCollision) registration_checks::only_collisions_name_an_object_as_subtype();
    }

    gml::EventRegistration registration;
};

// One object's input filter.
struct InputFilterEntry {
    consteval InputFilterEntry(CatalogueObject object, gml::InputFilter filter) : registration{object.index, filter} {}

    gml::InputFilterRegistration registration;
};

// A room the catalogue lists.
struct CatalogueRoom {
    consteval CatalogueRoom(catalogue::RoomId id) : index(catalogue::ToIndex(id))  // NOLINT: implicit on purpose
    {
        if (!catalogue::IsRoomCatalogued(index)) registration_checks::room_id_is_not_in_the_catalogue();
    }
    int32_t index;
};

// A room's creation code, run when the room is entered for the first time.
struct RoomCodeEntry {
    consteval RoomCodeEntry(CatalogueRoom room, gml::CreationCodeFunction code) : registration{room.index, code} {}

    gml::RoomCreationCode registration;
};

// The creation code of one placed instance of a room (by its placed id).
struct InstanceCodeEntry {
    consteval InstanceCodeEntry(CatalogueRoom room, int32_t instanceId, gml::CreationCodeFunction code)
        : registration{room.index, instanceId, code}
    {
    }

    gml::InstanceCreationCode registration;
};

// A subsystem's tables; name is the subsystem's folder, for messages. A
// table left out is empty. The generated tables hold the creation code of
// rooms that only the content tool's generated content has (its demo rooms
// and furnished floors): the game hands them to the runtime only over an
// archive the content tool wrote (use_generated_content_code, GameEvents.h),
// so that a room of other content with the same index and ids runs none of
// it.
struct SubsystemTables {
    const char* name = "";
    std::span<const EventEntry> events{};
    std::span<const InputFilterEntry> inputFilters{};
    std::span<const RoomCodeEntry> roomCode{};
    std::span<const InstanceCodeEntry> instanceCode{};
    std::span<const RoomCodeEntry> generatedRoomCode{};
    std::span<const InstanceCodeEntry> generatedInstanceCode{};
};

using SubsystemTablesFunction = SubsystemTables (*)();

}  // namespace qwv2
