// Handing the game's registrations to the runtime.
#pragma once

#include <span>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "runekiln/lib/events/EventRegistry.h"
#include "runekiln/lib/rooms/CreationCode.h"

namespace qwv2 {

// The subsystems' tables in the runtime's form. The spans point into
// storage the object owns; keep it alive while the runtime uses them.
class GameRegistrationLists {
public:
    explicit GameRegistrationLists(std::span<const SubsystemTablesFunction> subsystems);
    GameRegistrationLists(const GameRegistrationLists&) = delete;
    GameRegistrationLists& operator=(const GameRegistrationLists&) = delete;

    std::span<const gml::RegistrationList> Lists() const { return lists_; }
    // The creation code of every subsystem, without the generated content's.
    std::span<const gml::CreationCodeList> CreationCode() const { return code_; }
    // The generated content's creation code alone, and the lists followed
    // by it.
    std::span<const gml::CreationCodeList> GeneratedCreationCode() const
    {
        return std::span<const gml::CreationCodeList>(withGenerated_).subspan(code_.size());
    }
    std::span<const gml::CreationCodeList> CreationCodeWithGenerated() const { return withGenerated_; }
    // The description the runtime is given: the lists, the game's object
    // count, its fallback parents and the catalogue's object names.
    gml::GameRegistrations Registrations() const;

private:
    std::vector<std::vector<gml::EventRegistration>> events_;
    std::vector<std::vector<gml::InputFilterRegistration>> filters_;
    std::vector<gml::RegistrationList> lists_;
    std::vector<std::vector<gml::RoomCreationCode>> roomCode_;
    std::vector<std::vector<gml::InstanceCreationCode>> instanceCode_;
    std::vector<gml::CreationCodeList> code_;
    std::vector<std::vector<gml::RoomCreationCode>> generatedRoomCode_;
    std::vector<std::vector<gml::InstanceCreationCode>> generatedInstanceCode_;
    std::vector<gml::CreationCodeList> withGenerated_;
};

// Checks the subsystems' tables (every pair once, every object the game's,
// every type known, every room and placed instance given creation code at
// most once, the generated content's included) and hands them to the
// runtime, which builds the event tables from them once the object records
// are loaded; the generated content's creation code goes as the runtime's
// content lists, which run only once use_generated_content_code(true). On
// any problem nothing is handed over, every problem is said on standard
// error (object and event named) and false is returned: the game must not
// start.
bool register_game_events(std::span<const SubsystemTablesFunction> subsystems);

// Whether the runtime runs the creation code of the generated content's
// rooms besides the game's (on: content the content tool wrote). The switch
// is the runtime's (gml::creation_code_use_content): it acts on the code
// register_game_events handed over only while that is the runtime's, and
// any creation code set since (another game's, a test's) starts with it
// off and keeps its own code.
void use_generated_content_code(bool on);
// Whether the content is the generated one (use_generated_content_code was
// told so since the runtime's creation code was last set): what only the
// generated rooms need (a dialogue their talkers ask for) applies only then.
bool generated_content_in_use();

}  // namespace qwv2
