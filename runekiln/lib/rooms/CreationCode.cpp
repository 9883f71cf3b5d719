#include "runekiln/lib/rooms/CreationCode.h"

#include <unordered_map>

namespace gml {

namespace {

int64_t creation_code_key(int32_t room, int32_t id)
{
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(room)) << 32 | static_cast<uint32_t>(id));
}

// Looked up once per placed instance when a room is entered: a room of a
// thousand instances looks each one up.
struct CreationCodeIndex {
    std::unordered_map<int32_t, CreationCodeFunction> rooms;
    std::unordered_map<int64_t, CreationCodeFunction> instances;
};

CreationCodeIndex& creation_code_index()
{
    static CreationCodeIndex index;
    return index;
}

}  // namespace

std::vector<std::string> creation_code_check(std::span<const CreationCodeList> lists)
{
    std::vector<std::string> problems;
    std::unordered_map<int32_t, const char*> rooms;
    std::unordered_map<int64_t, const char*> instances;
    for (const CreationCodeList& list : lists) {
        const std::string source = list.source ? list.source : "";
        for (const RoomCreationCode& entry : list.rooms) {
            const std::string what = "room " + std::to_string(entry.room) + ": creation code";
            if (!entry.code) problems.push_back(what + " without a function (in " + source + ")");
            auto [at, added] = rooms.emplace(entry.room, list.source);
            if (!added) problems.push_back(what + " registered twice (by " + source + ", first by " + at->second + ")");
        }
        for (const InstanceCreationCode& entry : list.instances) {
            const std::string what = "room " + std::to_string(entry.room) + ", instance " +
                                     std::to_string(entry.instanceId) + ": creation code";
            if (!entry.code) problems.push_back(what + " without a function (in " + source + ")");
            auto [at, added] = instances.emplace(creation_code_key(entry.room, entry.instanceId), list.source);
            if (!added) problems.push_back(what + " registered twice (by " + source + ", first by " + at->second + ")");
        }
    }
    return problems;
}

void creation_code_set(std::span<const CreationCodeList> lists)
{
    CreationCodeIndex& index = creation_code_index();
    index.rooms.clear();
    index.instances.clear();
    for (const CreationCodeList& list : lists) {
        for (const RoomCreationCode& entry : list.rooms)
            if (entry.code) index.rooms.emplace(entry.room, entry.code);
        for (const InstanceCreationCode& entry : list.instances)
            if (entry.code) index.instances.emplace(creation_code_key(entry.room, entry.instanceId), entry.code);
    }
}

CreationCodeFunction get_room_creation_code(int32_t room)
{
    const CreationCodeIndex& index = creation_code_index();
    auto found = index.rooms.find(room);
    return found == index.rooms.end() ? nullptr : found->second;
}

CreationCodeFunction get_instance_creation_code(int32_t room, int32_t instanceId)
{
    const CreationCodeIndex& index = creation_code_index();
    auto found = index.instances.find(creation_code_key(room, instanceId));
    return found == index.instances.end() ? nullptr : found->second;
}

}  // namespace gml
