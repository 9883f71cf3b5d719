#include "runekiln/lib/rooms/CreationCode.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace gml {

namespace {

struct Registry {
    std::vector<std::span<const RoomCreationCode>> rooms;
    std::vector<std::span<const InstanceCreationCode>> instances;
    // Built from the lists on the first lookup after a change; a room
    // entered with a thousand placed instances looks each one up.
    bool indexed = false;
    std::unordered_map<int32_t, CreationCodeFunction> roomIndex;
    std::unordered_map<int64_t, CreationCodeFunction> instanceIndex;

    void Index()
    {
        if (indexed) return;
        roomIndex.clear();
        instanceIndex.clear();
        // The first registration of a key wins.
        for (std::span<const RoomCreationCode> list : rooms)
            for (const RoomCreationCode& entry : list) roomIndex.emplace(entry.room, entry.code);
        for (std::span<const InstanceCreationCode> list : instances)
            for (const InstanceCreationCode& entry : list)
                instanceIndex.emplace(Key(entry.room, entry.instanceId), entry.code);
        indexed = true;
    }

    static int64_t Key(int32_t room, int32_t id)
    {
        return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(room)) << 32 | static_cast<uint32_t>(id));
    }
};

// A function-local static: registrars of other files run during static
// initialisation in an order the language leaves open.
Registry& registry()
{
    static Registry instance;
    return instance;
}

template <class T>
void withdraw(std::vector<std::span<const T>>& lists, std::span<const T> list)
{
    auto found = std::find_if(lists.begin(), lists.end(), [&](const std::span<const T>& held) {
        return held.data() == list.data() && held.size() == list.size();
    });
    if (found != lists.end()) lists.erase(found);
}

}  // namespace

CreationCodeRegistrar::CreationCodeRegistrar(std::span<const RoomCreationCode> rooms,
                                             std::span<const InstanceCreationCode> instances)
    : rooms_(rooms), instances_(instances)
{
    Registry& r = registry();
    r.rooms.push_back(rooms_);
    r.instances.push_back(instances_);
    r.indexed = false;
}

CreationCodeRegistrar::~CreationCodeRegistrar()
{
    Registry& r = registry();
    withdraw(r.rooms, rooms_);
    withdraw(r.instances, instances_);
    r.indexed = false;
}

CreationCodeFunction get_room_creation_code(int32_t room)
{
    Registry& r = registry();
    r.Index();
    auto found = r.roomIndex.find(room);
    return found == r.roomIndex.end() ? nullptr : found->second;
}

CreationCodeFunction get_instance_creation_code(int32_t room, int32_t instanceId)
{
    Registry& r = registry();
    r.Index();
    auto found = r.instanceIndex.find(Registry::Key(room, instanceId));
    return found == r.instanceIndex.end() ? nullptr : found->second;
}

}  // namespace gml
