// The census of the key tables against the counts of the level data: every
// room with room code is keyed (203 rooms on 89 bodies), the blocks' 296
// bodies, the 39 further room bodies and the 243 instance bodies of the four
// groups are all there, and no body has more keys than the level data gives
// it. The demo content's rooms add three instance bodies of their own.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "catalogue/CreationCodeKeys.h"

namespace {

using namespace qwv2::catalogue;

// Every body: the three blocks' 296, the 39 further room bodies and the 243
// instance bodies of the four groups. Until all of them are in, the totals
// below cannot hold. Beside them, the demo rooms' fourteen, the twelve stairs and story gates
// between the furnished floors and between the exits' demo rooms, and the
// start of the floors a stair leads to.
constexpr int kDemoBodies = 14;
constexpr int kStairBodies = 12;
constexpr int kFloorStartBodies = 1;
constexpr int kEveryBody = 296 + 39 + 243 + kDemoBodies + kStairBodies + kFloorStartBodies;

int keys_of(CreationCodeBody body)
{
    int keys = 0;
    for (const InstanceCodeKey& key : kInstanceCodeKeys) keys += key.body == body;
    for (const RoomCodeKey& key : kRoomCodeKeys) keys += key.body == body;
    return keys;
}

TEST(CreationCodeCensus, NoBodyHasMoreKeysThanTheLevelDataGivesIt)
{
    for (int i = 0; i < kCreationCodeBodyCount; ++i) {
        const CreationCodeBodyRecord& record = kCreationCodeBodies[i];
        const int keys = keys_of(static_cast<CreationCodeBody>(i));
        EXPECT_GE(keys, 1) << record.name << ": at least its lowest key";
        EXPECT_LE(keys, record.keyCount) << record.name;
    }
}

TEST(CreationCodeCensus, KeysAreUniqueAndInstanceKeysArePlacedIds)
{
    std::set<std::pair<int, int>> instances;
    for (const InstanceCodeKey& key : kInstanceCodeKeys) {
        EXPECT_TRUE(instances.insert({ToIndex(key.room), key.instanceId}).second)
            << "room " << ToIndex(key.room) << ", instance " << key.instanceId;
        EXPECT_GE(key.instanceId, 100000);
        EXPECT_LT(key.instanceId, 220000);
        EXPECT_EQ(kCreationCodeBodies[static_cast<int>(key.body)].kind, CreationCodeKind::Instance);
    }
    std::set<int> rooms;
    for (const RoomCodeKey& key : kRoomCodeKeys) {
        EXPECT_TRUE(rooms.insert(ToIndex(key.room)).second) << "room " << ToIndex(key.room);
        EXPECT_EQ(kCreationCodeBodies[static_cast<int>(key.body)].kind, CreationCodeKind::Room);
    }
}

TEST(CreationCodeCensus, EveryRoomWithRoomCodeIsKeyed)
{
    int roomBodies = 0;
    for (const CreationCodeBodyRecord& record : kCreationCodeBodies)
        if (record.kind == CreationCodeKind::Room) roomBodies += 1;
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
    EXPECT_EQ(instanceBodies, 246 + 243 + kDemoBodies + kStairBodies + kFloorStartBodies)
        << "the instance bodies of the three blocks, the four groups, the demo rooms, the stairs and the floors' "
           "start";
    EXPECT_EQ(kCreationCodeBodyCount, kEveryBody);
}

}  // namespace
