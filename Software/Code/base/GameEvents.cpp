/*
 * Converts the subsystems' tables into the runtime's form, checks them and hands them over.
 * GameRegistrationLists copies each table's registrations into vectors of its own and builds lists
 * of spans over them. register_game_events builds a fresh set, runs both checks on it and, only if
 * neither finds a problem, stores it for the rest of the run and passes its spans on. The
 * generated content's creation code travels as a separate group, which use_generated_content_code
 * switches.
 */
#include "Software/Code/base/GameEvents.h"

#include <cstddef>
#include <memory>
#include <string>

#include "Software/Code/base/GameObjects.h"
#include "platform/ErrorReport.h"

namespace qwv2 {

GameRegistrationLists::GameRegistrationLists(std::span<const SubsystemTablesFunction> subsystems)
{
    events_.reserve(subsystems.size());
    filters_.reserve(subsystems.size());
    lists_.reserve(subsystems.size());
    roomCode_.reserve(subsystems.size());
    instanceCode_.reserve(subsystems.size());
    code_.reserve(subsystems.size());
    generatedRoomCode_.reserve(subsystems.size());
    generatedInstanceCode_.reserve(subsystems.size());
    for (SubsystemTablesFunction function : subsystems) {
        // A null function counts as a subsystem with empty tables, so index i means the same
        // subsystem in all the vectors filled here.
        const SubsystemTables tables = function ? function() : SubsystemTables{};
        std::vector<gml::EventRegistration>& events = events_.emplace_back();
        for (const EventEntry& entry : tables.events) events.push_back(entry.registration);
        std::vector<gml::InputFilterRegistration>& filters = filters_.emplace_back();
        for (const InputFilterEntry& entry : tables.inputFilters) filters.push_back(entry.registration);
        // The list holds spans over events and filters, so both must be complete by now; a later
        // push_back could move their elements and leave the spans dangling. The same holds for the
        // creation code lists below.
        lists_.push_back(gml::RegistrationList{tables.name, events, filters});
        std::vector<gml::RoomCreationCode>& rooms = roomCode_.emplace_back();
        for (const RoomCodeEntry& entry : tables.roomCode) rooms.push_back(entry.registration);
        std::vector<gml::InstanceCreationCode>& instances = instanceCode_.emplace_back();
        for (const InstanceCodeEntry& entry : tables.instanceCode) instances.push_back(entry.registration);
        code_.push_back(gml::CreationCodeList{tables.name, rooms, instances});
        std::vector<gml::RoomCreationCode>& generatedRooms = generatedRoomCode_.emplace_back();
        for (const RoomCodeEntry& entry : tables.generatedRoomCode) generatedRooms.push_back(entry.registration);
        std::vector<gml::InstanceCreationCode>& generatedInstances = generatedInstanceCode_.emplace_back();
        for (const InstanceCodeEntry& entry : tables.generatedInstanceCode)
            generatedInstances.push_back(entry.registration);
    }
    // The game's lists come first and the generated ones after them, because GeneratedCreationCode
    // cuts at code_.size(). With five subsystems, two of them with generated code, there are seven
    // lists and the cut leaves the last two.
    withGenerated_ = code_;
    for (std::size_t i = 0; i < code_.size(); ++i)
        if (!generatedRoomCode_[i].empty() || !generatedInstanceCode_[i].empty())
            withGenerated_.push_back(
                gml::CreationCodeList{code_[i].source, generatedRoomCode_[i], generatedInstanceCode_[i]});
}

gml::GameRegistrations GameRegistrationLists::Registrations() const
{
    return gml::GameRegistrations{kGameObjectCount, kDispatchFallbackParents, lists_, &game_object_name};
}

namespace {

// Kept for the whole run: the runtime builds its tables from it.
std::unique_ptr<GameRegistrationLists>& held_lists()
{
    static std::unique_ptr<GameRegistrationLists> held;
    return held;
}

}  // namespace

bool register_game_events(std::span<const SubsystemTablesFunction> subsystems)
{
    std::unique_ptr<GameRegistrationLists>& held = held_lists();
    auto lists = std::make_unique<GameRegistrationLists>(subsystems);
    const std::vector<gml::EventTableProblem> problems =
        gml::event_registrations_check(lists->Lists(), kGameObjectCount);
    // Checked over both groups together, so that a clash between the game's code and the generated
    // code is seen as well.
    const std::vector<std::string> codeProblems = gml::creation_code_check(lists->CreationCodeWithGenerated());
    if (!problems.empty() || !codeProblems.empty()) {
        for (const gml::EventTableProblem& problem : problems)
            platform::ReportError("cannot start the game: event registration: %s",
                                  gml::event_table_problem_text(problem, &game_object_name).c_str());
        for (const std::string& problem : codeProblems)
            platform::ReportError("cannot start the game: creation code: %s", problem.c_str());
        return false;
    }
    // Moving the pointer leaves the object where it is, so its spans stay valid. It must be held
    // before the hand-over, or the lists would be destroyed on return.
    held = std::move(lists);
    gml::event_registrations_set(held->Registrations());
    gml::creation_code_set(held->CreationCode(), held->GeneratedCreationCode());
    return true;
}

void use_generated_content_code(bool on) { gml::creation_code_use_content(on); }

bool generated_content_in_use() { return gml::creation_code_content_in_use(); }

}  // namespace qwv2
