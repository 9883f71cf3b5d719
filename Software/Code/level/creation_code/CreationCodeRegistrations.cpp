// The tables of level/creation_code/: every key of
// tools/content/catalogue/creation_code.json with its body, the level data's
// keys apart from those only the generated content's rooms place.
#include "Software/Code/base/Registration.h"
#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "Software/Code/level/creation_code/DemoRoomBodies.h"
#include "Software/Code/level/creation_code/FloorExitBodies.h"
#include "Software/Code/level/creation_code/FloorStartBodies.h"
#include "Software/Code/level/creation_code/FirstBlockBodies.h"
#include "Software/Code/level/creation_code/FirstGroupBodies.h"
#include "Software/Code/level/creation_code/FourthGroupBodies.h"
#include "Software/Code/level/creation_code/LevelNumberBodies.h"
#include "Software/Code/level/creation_code/RoomCodeSecondShare.h"
#include "Software/Code/level/creation_code/SecondBlockBodies.h"
#include "Software/Code/level/creation_code/SecondGroupBodies.h"
#include "Software/Code/level/creation_code/ThirdBlockBodies.h"
#include "Software/Code/level/creation_code/ThirdGroupBodies.h"

namespace qwv2 {

namespace {

using namespace creation_code;

// Functions are stored by body index, so the order of the blocks makes no difference. The table
// has to be a constant at namespace scope, because the entry builders below take it as a template
// argument by reference.
constexpr BodyFunctions kCreationCodeBodies =
    index_bodies(kFirstBlockBodies, kSecondBlockBodies, kThirdBlockBodies, kRoomCodeSecondShare, kFirstGroupBodies,
                 kSecondGroupBodies, kThirdGroupBodies, kFourthGroupBodies, kDemoRoomBodies, kFloorExitBodies,
                 kFloorStartBodies, kLevelNumberBodies);
// With every body present the search gives -1, whose specialisation is true. If body 5 were the
// first without a function, the search would give 5 and the compile would stop on an incomplete
// type that carries its name.
static_assert(EveryBodyHasAFunction<first_body_without_function(kCreationCodeBodies)>::value);

constexpr auto kKeyedInstanceCode = instance_entries<kCreationCodeBodies, catalogue::kInstanceCodeKeys>(
    std::make_index_sequence<std::size(catalogue::kInstanceCodeKeys)>());
// Room entries are found by room alone and carry no instance id.
constexpr auto kKeyedRoomCode = room_entries<kCreationCodeBodies, catalogue::kRoomCodeKeys>(
    std::make_index_sequence<std::size(catalogue::kRoomCodeKeys)>());
// The keys of the rooms only the generated content has.
constexpr auto kGeneratedInstanceCode = instance_entries<kCreationCodeBodies, catalogue::kGeneratedInstanceCodeKeys>(
    std::make_index_sequence<std::size(catalogue::kGeneratedInstanceCodeKeys)>());
// Drawn from the same body table as the level data's entries, so the check above covers these keys
// too.
constexpr auto kGeneratedRoomCode = room_entries<kCreationCodeBodies, catalogue::kGeneratedRoomCodeKeys>(
    std::make_index_sequence<std::size(catalogue::kGeneratedRoomCodeKeys)>());

}  // namespace

// The four tables have static storage, so they outlive the returned description and anything in it
// that refers to them.
SubsystemTables creation_code_registrations()
{
    return {.name = "creation_code",
            .roomCode = kKeyedRoomCode,
            .instanceCode = kKeyedInstanceCode,
            .generatedRoomCode = kGeneratedRoomCode,
            .generatedInstanceCode = kGeneratedInstanceCode};
}

}  // namespace qwv2
