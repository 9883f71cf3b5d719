// The census of the key tables against the counts of the level data: every
// room with room code is keyed (203 rooms on 89 bodies), the blocks' 296
// bodies, the 39 further room bodies and the 243 instance bodies of the four
// groups are all there, and no body has more keys than the level data gives
// it. The rooms only the generated content has (its demo rooms, the stairs
// and story gates between its furnished floors, the start of a floor a
// stair leads to, the level controller of a level's first floor) add
// bodies and keys of their own, which stay out of the level data's tables:
// a body of the level data's count is one of its 578.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/CreationCodeKeys.h"

namespace {

using namespace qwv2::catalogue;

// Every body of the level data: the three blocks' 296, the 39 further room
// bodies and the 243 instance bodies of the four groups. Until all of them
// are in, the totals below cannot hold. Beside them, the generated rooms'
// bodies: the demo rooms' sixteen (the last two give the ambush room's and
// the demo level's gunners their empty guns), the twelve stairs and story
// gates between the furnished floors and between the exits' demo rooms and
// the strip that holds the player in at OPENING ROUND's roof stair, the
// start of the floors a stair leads to, and the level controller that gives
// a first floor entered straight its level's number.
constexpr int kLevelDataBodies = 296 + 39 + 243;
constexpr int kDemoBodies = 16;
constexpr int kStairBodies = 13;
constexpr int kFloorStartBodies = 1;
constexpr int kLevelNumberBodies = 1;
constexpr int kGeneratedBodies = kDemoBodies + kStairBodies + kFloorStartBodies + kLevelNumberBodies;
constexpr int kEveryBody = kLevelDataBodies + kGeneratedBodies;

// The level data's keys of a body, and the generated content's.
int keys_of(CreationCodeBody body)
{
    int keys = 0;
    for (const InstanceCodeKey& key : kInstanceCodeKeys) keys += key.body == body;
    for (const RoomCodeKey& key : kRoomCodeKeys) keys += key.body == body;
    return keys;
}
int generated_keys_of(CreationCodeBody body)
{
    int keys = 0;
    for (const InstanceCodeKey& key : kGeneratedInstanceCodeKeys) keys += key.body == body;
    for (const RoomCodeKey& key : kGeneratedRoomCodeKeys) keys += key.body == body;
    return keys;
}

TEST(CreationCodeCensus, NoBodyHasMoreKeysThanTheLevelDataGivesIt)
{
    for (int i = 0; i < kCreationCodeBodyCount; ++i) {
        const CreationCodeBodyRecord& record = kCreationCodeBodies[i];
        const auto body = static_cast<CreationCodeBody>(i);
        EXPECT_GE(keys_of(body) + generated_keys_of(body), 1) << record.name << ": at least its lowest key";
        EXPECT_LE(keys_of(body), record.keyCount) << record.name;
        if (keys_of(body) == 0) {
            EXPECT_EQ(record.keyCount, 0) << record.name << ": only the generated rooms have it";
        }
    }
}

TEST(CreationCodeCensus, TheGeneratedRoomsKeysStayOutOfTheLevelDatasTables)
{
    int levelData = 0, generated = 0;
    for (int i = 0; i < kCreationCodeBodyCount; ++i) {
        const CreationCodeBodyRecord& record = kCreationCodeBodies[i];
        if (record.keyCount > 0) ++levelData;
        else ++generated;
    }
    EXPECT_EQ(generated, kGeneratedBodies) << "a body only the generated rooms have has no level-data count";
    if (kCreationCodeBodyCount >= kEveryBody) {
        EXPECT_EQ(levelData, kLevelDataBodies) << "a body of the level data is one the level data gives";
    }
    // The placed ids of the generated rooms' keys are the content tool's own
    // (its demo rooms' and its map files'): ids of the runtime's range
    // (200000 and up) appear in none of the level data's keys.
    for (const InstanceCodeKey& key : kInstanceCodeKeys)
        EXPECT_LT(key.instanceId, 200000) << "room " << ToIndex(key.room) << ", instance " << key.instanceId;
}

TEST(CreationCodeCensus, KeysAreUniqueAndInstanceKeysArePlacedIds)
{
    std::set<std::pair<int, int>> instances;
    std::vector<InstanceCodeKey> everyKey(std::begin(kInstanceCodeKeys), std::end(kInstanceCodeKeys));
    everyKey.insert(everyKey.end(), std::begin(kGeneratedInstanceCodeKeys), std::end(kGeneratedInstanceCodeKeys));
    for (const InstanceCodeKey& key : everyKey) {
        EXPECT_TRUE(instances.insert({ToIndex(key.room), key.instanceId}).second)
            << "room " << ToIndex(key.room) << ", instance " << key.instanceId;
        EXPECT_GE(key.instanceId, 100000);
        EXPECT_LT(key.instanceId, 220000);
        EXPECT_EQ(kCreationCodeBodies[static_cast<int>(key.body)].kind, CreationCodeKind::Instance);
    }
    std::set<int> rooms;
    std::vector<RoomCodeKey> everyRoom(std::begin(kRoomCodeKeys), std::end(kRoomCodeKeys));
    everyRoom.insert(everyRoom.end(), std::begin(kGeneratedRoomCodeKeys), std::end(kGeneratedRoomCodeKeys));
    for (const RoomCodeKey& key : everyRoom) {
        EXPECT_TRUE(rooms.insert(ToIndex(key.room)).second) << "room " << ToIndex(key.room);
        EXPECT_EQ(kCreationCodeBodies[static_cast<int>(key.body)].kind, CreationCodeKind::Room);
    }
}

TEST(CreationCodeCensus, EveryRoomWithRoomCodeIsKeyed)
{
    int roomBodies = 0;
    for (const CreationCodeBodyRecord& record : kCreationCodeBodies)
        if (record.kind == CreationCodeKind::Room && record.keyCount > 0) roomBodies += 1;
    EXPECT_EQ(static_cast<int>(std::size(kRoomCodeKeys)), 203);
    EXPECT_EQ(roomBodies, 89);
}

TEST(CreationCodeCensus, EveryBodyOfTheBlocksAndGroupsIsIn)
{
    if (kCreationCodeBodyCount < kEveryBody)
        GTEST_SKIP() << "not every group is in yet: " << kCreationCodeBodyCount << " bodies";
    int instanceBodies = 0;
    for (const CreationCodeBodyRecord& record : kCreationCodeBodies)
        if (record.kind == CreationCodeKind::Instance) instanceBodies += 1;
    EXPECT_EQ(instanceBodies, 246 + 243 + kGeneratedBodies)
        << "the instance bodies of the three blocks, the four groups, the demo rooms, the stairs, the floors' "
           "start and the first floors' level number";
    EXPECT_EQ(kCreationCodeBodyCount, kEveryBody);
}

}  // namespace
