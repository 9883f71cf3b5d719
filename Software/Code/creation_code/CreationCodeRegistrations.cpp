// The creation code subsystem's tables: every key of
// tools/content/catalogue/creation_code.json with its body, and the room
// code of the demo level.
#include "Software/Code/app/Registration.h"
#include "Software/Code/creation_code/BodyRegistry.h"
#include "Software/Code/creation_code/FirstBlockBodies.h"
#include "Software/Code/creation_code/FourthGroupBodies.h"
#include "Software/Code/creation_code/LevelRoomCode.h"
#include "Software/Code/creation_code/ThirdGroupBodies.h"

namespace qwv2 {

namespace {

using enum catalogue::RoomId;
using namespace creation_code;

// Joins the three groups into one lookup at build time; a new group of bodies must be added to
// this call to be found.
constexpr BodyFunctions kCreationCodeBodies = index_bodies(kFirstBlockBodies, kThirdGroupBodies, kFourthGroupBodies);
// Stops the build when a body is left without a function in the joined groups.
static_assert(EveryBodyHasAFunction<first_body_without_function(kCreationCodeBodies)>::value);

// The index sequence is as long as the key table, so a key added there gets its entry without a
// change here.
constexpr auto kKeyedInstanceCode =
    instance_entries<kCreationCodeBodies>(std::make_index_sequence<std::size(catalogue::kInstanceCodeKeys)>());
constexpr auto kKeyedRoomCode =
    room_entries<kCreationCodeBodies>(std::make_index_sequence<std::size(catalogue::kRoomCodeKeys)>());

// Four rooms share one function. The 4 must match the rows: a fifth row would not compile.
constexpr std::array<RoomCodeEntry, 4> kDemoRoomCode = {{
    {room_179, room179_Create},
    {room_180, room179_Create},
    {room_350, room179_Create},
    {room_351, room179_Create},
}};

constexpr auto kRoomCode = join_entries(kKeyedRoomCode, kDemoRoomCode);

}  // namespace

SubsystemTables creation_code_registrations()
{
    return {.name = "creation_code", .roomCode = kRoomCode, .instanceCode = kKeyedInstanceCode};
}

}  // namespace qwv2
