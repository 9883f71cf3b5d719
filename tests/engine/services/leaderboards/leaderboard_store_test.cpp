/*
 * Checks the byte form in which the manager saves its queue and reads it back. Save gives the
 * bytes, and Load returns 1 after taking in a whole store or 0 after refusing one. Stored requests
 * are added behind those already queued and get new ids, while a refused store must leave the
 * manager as it was.
 */
#include "LeaderboardTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Queue = std::vector<std::pair<int32_t, std::string>>;

TEST(LeaderboardStoreTest, EmptyManagerWritesEightZeroBytes)
{
    TestLeaderboardManager manager;
    // The eight bytes are the two 32-bit counts, of names and of requests, both zero.
    EXPECT_EQ(manager.Save(), std::string(8, '\0'));
}

TEST(LeaderboardStoreTest, StoreReadBackIsWrittenAgainByteForByte)
{
    TestLeaderboardManager manager;
    // Two requests queued before the store is read keep their ids; the
    // stored ones are numbered on from the counter, in their saved order.
    TxLeaderboardScore score;
    manager.QueueRequest("early", score, TxPointer<TxReferencedObject>(), 9);
    manager.QueueRequest("later", score, TxPointer<TxReferencedObject>(), 9);

    TestLeaderboardManager reader;
    ASSERT_EQ(reader.Load(SampleStore()), 1);
    EXPECT_EQ(reader.Save(), SampleStore());
    // Reading queues the requests again, so the manager counts as changed even though its bytes
    // are the same.
    EXPECT_TRUE(reader.IsDirty());

    ASSERT_EQ(manager.Load(SampleStore()), 1);
    // The counter stands at 2 after the two early requests, so the stored ones become 3 and 4.
    EXPECT_EQ(manager.Queued(), (Queue{{1, "early"}, {2, "later"}, {3, "level_1"}, {4, "level_2"}}));
}

TEST(LeaderboardStoreTest, FullQueueDropsTheOldestRequest)
{
    TestLeaderboardManager manager;
    TxLeaderboardScore score;
    // Queues 129 requests, r0 to r128, with ids 1 to 129. The last one exceeds the 128 places and
    // pushes out r0, but ids are not reused.
    for (int i = 0; i <= 128; ++i)
        manager.QueueRequest(TxString(std::string("r").append(std::to_string(i)).c_str()), score,
                             TxPointer<TxReferencedObject>(), 0);

    Queue queued = manager.Queued();
    ASSERT_EQ(queued.size(), 128u);
    EXPECT_EQ(queued.front(), (std::pair<int32_t, std::string>{2, "r1"}));
    EXPECT_EQ(queued.back(), (std::pair<int32_t, std::string>{129, "r128"}));

    // The saved store starts with the second request queued.
    std::string saved = manager.Save();
    std::string head = StoreImage().U32(0).U32(128).Text("r1").Bytes();
    EXPECT_EQ(saved.substr(0, head.size()), head);
}

TEST(LeaderboardStoreTest, CorruptStoresChangeNothing)
{
    const std::string sample = SampleStore();
    // A store is two counts, the names, then the requests. A text is its length, its characters
    // and a zero byte not counted in the length: in the case with "ab" the length is 1, so the b
    // stands where the zero byte belongs.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"name count beyond the data", StoreImage().U32(0xFFFFFFFF).U32(0).Bytes()},
        {"request count beyond the data", StoreImage().U32(0).U32(0x10000000).Raw(std::string(64, 'x')).Bytes()},
        {"name length beyond the data", StoreImage().U32(1).U32(0).U32(0xFFFFFFFF).Raw(std::string(16, 'a')).Bytes()},
        {"payload beyond the data",
         StoreImage().U32(0).U32(1).Text("n").U64(0).Text("t").U32(0xFFFFFFF0).Raw(std::string(8, 'p')).Bytes()},
        {"name without its zero byte", StoreImage().U32(1).U32(0).U32(1).Raw("ab").U32(7).Bytes()},
        {"bytes after the last request", sample + std::string(1, '\0')},
    };
    // Every truncation of a good store.
    for (size_t size = 0; size < sample.size(); ++size)
        cases.emplace_back("cut to " + std::to_string(size), sample.substr(0, size));

    for (const auto& [what, bytes] : cases) {
        // A new manager for each case, so nothing left by one store can hide the effect of the
        // next.
        TestLeaderboardManager manager;
        EXPECT_EQ(manager.Load(bytes), 0) << what;
        EXPECT_TRUE(manager.Queued().empty()) << what;
        EXPECT_FALSE(manager.IsDirty()) << what;
        EXPECT_EQ(manager.Save(), std::string(8, '\0')) << what;
    }
}

}  // namespace
