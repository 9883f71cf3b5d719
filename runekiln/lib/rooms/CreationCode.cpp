/*
 * Finds the creation code function for a room or for an instance placed in it. creation_code_set
 * stores the lists and builds one index from them; creation_code_use_content switches the content
 * lists in or out and builds it again if there are such lists. The getters read just that index,
 * so creation_code_set has to run before they find anything. creation_code_check works apart from
 * this state and returns the problems it finds as text.
 */
#include "runekiln/lib/rooms/CreationCode.h"

#include <bit>
#include <unordered_map>

namespace gml {

namespace {

// The room takes the upper half and the id the lower, so room 2 with id 5 gives
// 0x0000000200000005. The casts to uint32_t keep a negative id from spreading its sign bits over
// the room.
uint64_t creation_code_key(int32_t room, int32_t id)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(room)) << 32 | static_cast<uint32_t>(id);
}

// Looked up once per placed instance on every fresh room entry, so the
// look-up is a probe into an open-addressed table (a power of two at least
// twice the keys, linear probing) and a room's code an index into an array.
struct CreationCodeIndex {
    struct Slot {
        uint64_t key = 0;
        CreationCodeFunction code = nullptr;  // null: an empty slot
    };
    std::vector<CreationCodeFunction> rooms;  // by room index
    std::vector<Slot> instances;              // empty, or a power of two
    uint64_t mask = 0;

    // The room sits in the upper key bits, which do not reach the lower half of the product.
    // Taking the upper half lets both room and id decide the slot.
    static uint64_t Hash(uint64_t key) { return (key * 0x9E3779B97F4A7C15ull) >> 32; }

    void Clear()
    {
        rooms.clear();
        instances.clear();
        mask = 0;
    }

    void SizeFor(size_t keys)
    {
        // 5 keys give 10, rounded up to 16 slots and a mask of 15. At least half of the slots stay
        // empty, and the probe loops need an empty slot to end.
        const size_t size = keys == 0 ? 0 : std::bit_ceil(keys * 2);
        instances.assign(size, Slot{});
        mask = size == 0 ? 0 : size - 1;
    }

    // The first entry of a key holds.
    void AddInstance(uint64_t key, CreationCodeFunction code)
    {
        // SizeFor must have run with a count that covers the keys added. The code must not be
        // null, since a slot holding null counts as empty; index_lists filters those out.
        for (uint64_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            Slot& slot = instances[i];
            if (!slot.code) {
                slot = {key, code};
                return;
            }
            if (slot.key == key) return;
        }
    }

    // Room indexes are 16-bit in the rooms table; no other room is entered.
    static constexpr int32_t kRoomLimit = 32768;

    void AddRoom(int32_t room, CreationCodeFunction code)
    {
        if (room < 0 || room >= kRoomLimit) return;
        const size_t at = static_cast<size_t>(room);
        if (at >= rooms.size()) rooms.resize(at + 1, nullptr);
        if (!rooms[at]) rooms[at] = code;
    }

    CreationCodeFunction FindInstance(uint64_t key) const
    {
        if (instances.empty()) return nullptr;
        for (uint64_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            const Slot& slot = instances[i];
            // Slots are never freed one by one, so an empty slot proves that the key is not
            // further along.
            if (!slot.code) return nullptr;
            if (slot.key == key) return slot.code;
        }
    }
};

// The lists set last, the switch of their content lists and the index of
// what runs now.
struct CreationCodeState {
    std::span<const CreationCodeList> lists;
    std::span<const CreationCodeList> contentLists;
    bool contentInUse = false;
    CreationCodeIndex index;
};

CreationCodeState& creation_code_state()
{
    static CreationCodeState state;
    return state;
}

const CreationCodeIndex& creation_code_index() { return creation_code_state().index; }

size_t instance_key_count(std::span<const CreationCodeList> lists)
{
    size_t keys = 0;
    for (const CreationCodeList& list : lists) keys += list.instances.size();
    return keys;
}

void index_lists(CreationCodeIndex& index, std::span<const CreationCodeList> lists)
{
    for (const CreationCodeList& list : lists) {
        for (const RoomCreationCode& entry : list.rooms)
            if (entry.code) index.AddRoom(entry.room, entry.code);
        for (const InstanceCreationCode& entry : list.instances)
            if (entry.code) index.AddInstance(creation_code_key(entry.room, entry.instanceId), entry.code);
    }
}

void build_index(CreationCodeState& state)
{
    CreationCodeIndex& index = state.index;
    index.Clear();
    const std::span<const CreationCodeList> content =
        state.contentInUse ? state.contentLists : std::span<const CreationCodeList>();
    index.SizeFor(instance_key_count(state.lists) + instance_key_count(content));
    // The first entry of a key holds, so these lists go in before the content lists and win over
    // them.
    index_lists(index, state.lists);
    index_lists(index, content);
}

}  // namespace

std::vector<std::string> creation_code_check(std::span<const CreationCodeList> lists)
{
    std::vector<std::string> problems;
    std::unordered_map<int32_t, const char*> rooms;
    std::unordered_map<uint64_t, const char*> instances;
    for (const CreationCodeList& list : lists) {
        const std::string source = list.source ? list.source : "";
        for (const RoomCreationCode& entry : list.rooms) {
            const std::string what = "room " + std::to_string(entry.room) + ": creation code";
            if (!entry.code) problems.push_back(what + " without a function (in " + source + ")");
            // An entry without a function still claims its key here, so a later one for the same
            // room is reported as a repeat, though index_lists would skip the first and use the
            // second.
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

void creation_code_set(std::span<const CreationCodeList> lists, std::span<const CreationCodeList> contentLists)
{
    CreationCodeState& state = creation_code_state();
    // The spans are kept, not copies of the entries, and a later creation_code_use_content reads
    // them again, so the arrays behind them must still exist then.
    state.lists = lists;
    state.contentLists = contentLists;
    state.contentInUse = false;
    build_index(state);
}

void creation_code_use_content(bool on)
{
    CreationCodeState& state = creation_code_state();
    if (state.contentInUse == on) return;
    state.contentInUse = on;
    if (!state.contentLists.empty()) build_index(state);
}

bool creation_code_content_in_use() { return creation_code_state().contentInUse; }

CreationCodeFunction get_room_creation_code(int32_t room)
{
    const CreationCodeIndex& index = creation_code_index();
    // The array ends at the highest room with code, so a larger index is normal and answers null,
    // as a gap does.
    if (room < 0 || static_cast<size_t>(room) >= index.rooms.size()) return nullptr;
    return index.rooms[static_cast<size_t>(room)];
}

CreationCodeFunction find_instance_creation_code(int32_t room, int32_t instanceId)
{
    return creation_code_index().FindInstance(creation_code_key(room, instanceId));
}

CreationCodeFunction get_instance_creation_code(int32_t room, int32_t instanceId)
{
    return find_instance_creation_code(room, instanceId);
}

}  // namespace gml
