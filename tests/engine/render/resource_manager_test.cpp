/*
 * Most of these tests follow a resource from its load request to its upload. Pool threads build
 * the resource and push it onto an upload queue, and ProcessUploads drains that queue; the Uploads
 * fixture plays the render thread by calling it from the test thread. A resource passes through
 * Loaded to Ready, or ends LoadFailed when its load is cancelled, comes after Shutdown or has no
 * back end. The first tests cover the name hash, the table of resource kinds and the answers of
 * WaitUntilLoaded when no load is running.
 */
#include "engine/render/RenderTestDoubles.h"

#include "engine/core/TxSuperFastHash.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxResourceLoadJob.h"
#include "engine/render/TxTexture2d.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using rendertest::FakeBackEndScope;

TEST(SuperFastHash, MatchesThePublishedFunctionWithUnsignedTails)
{
    struct Case {
        const char* bytes;
        int32_t length;
        uint32_t hash;
    };
    // The hash works on four bytes at a time and then on a tail of one to three. Lengths 0 to 4
    // reach every tail size, while 11 is two whole words plus three bytes and 12 leaves no tail.
    const Case cases[] = {
        {"", 0, 0x0u},
        {"a", 1, 0x115ea782u},
        {"ab", 2, 0x516b8b44u},
        {"abc", 3, 0xd2be198au},
        {"abcd", 4, 0xdad8b8dbu},
        {"TxTexture2d", 11, 0x429901cdu},
        {"TxRenderList", 12, 0xb0e022a3u},
        // Tail bytes of 0x80 and above count as unsigned.
        {"\xff", 1, 0xa9e99665u},
        {"ab\xff", 3, 0x611f19c4u},
        {"abcd\x80\x81\x82", 7, 0xbf53a934u},
    };
    for (const Case& c : cases) EXPECT_EQ(SuperFastHash(c.bytes, c.length), c.hash) << c.bytes;
    // A null pointer gives 0 even with a positive length, so the bytes must not be read before
    // that check.
    EXPECT_EQ(SuperFastHash(nullptr, 4), 0u);
}

TEST(ResourceManagerKinds, InitRegistersTheSevenKindsByName)
{
    FakeBackEndScope scope(true);
    TxResourceManager* manager = TxResourceManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The position in this array is the kind number. Kind 0 has an empty name, so the lookup by
    // name is checked from 1 upwards.
    const char* names[] = {"",         "TxTexture2d",     "TxVertexBuffer",    "TxIndexBuffer",
                           "TxShader", "TxShaderProgram", "TxConstantsBuffer", "TxRenderList"};
    for (int32_t kind = 0; kind < 8; ++kind) {
        EXPECT_STREQ(manager->GetKindName(kind).CStr(), names[kind]);
        if (kind > 0) {
            EXPECT_EQ(manager->FindKind(names[kind]), kind);
        }
    }
    EXPECT_EQ(manager->FindKind("TxSound"), -1);
    TxResourceAllocator* allocator = manager->FindAllocator("TxRenderList");
    ASSERT_NE(allocator, nullptr);
    EXPECT_EQ(allocator->Size(), sizeof(TxRenderList));
    TxResource* made = allocator->New();
    EXPECT_EQ(made->GetKind(), kTxResourceRenderList);
    // The object came from the allocator as a raw pointer, so it goes back through the same
    // allocator and is never put in a TxPointer.
    allocator->Delete(made);
    EXPECT_GE(manager->GetKindBucketCount(), 8u);
    // ResourceReleasedBeforeItsJobRunsIsSkipped depends on this count: it blocks four loads to
    // keep a fifth in the queue.
    EXPECT_EQ(manager->GetPool().GetThreadCount(), 4);
}

TEST(ResourceStates, WaitUntilLoadedAnswersAtOnceOutsideALoad)
{
    FakeBackEndScope scope;
    TxPointer<TxTexture2d> texture(new TxTexture2d(TxPointer<TxStream>(), 0, 1, 1, 0));
    struct Case {
        ResourceState state;
        bool loaded;
    };
    for (Case c : {Case{ResourceState::Created, false}, Case{ResourceState::LoadFailed, false},
                   Case{ResourceState::UploadFailed, false}, Case{ResourceState::Loaded, true},
                   Case{ResourceState::Uploading, true}, Case{ResourceState::Ready, true}}) {
        // The state is set by hand with no job behind it, so an implementation that waited in one
        // of these states would hang the test. Uploading and Ready count as loaded too, while
        // UploadFailed does not.
        texture->SetState(c.state);
        EXPECT_EQ(texture->WaitUntilLoaded(), c.loaded) << static_cast<int>(c.state);
    }
}

class Uploads : public ::testing::Test {
protected:
    // The render thread's part: everything queued, until it is empty.
    int32_t Upload(uint32_t& mask)
    {
        int32_t total = 0;
        for (int32_t n; (n = TxResourceManager::Instance()->ProcessUploads(mask, processor_)) != 0;) total += n;
        return total;
    }

    FakeBackEndScope scope_{true};
    TxPointer<TxRenderListProcessor> processor_{new rendertest::RecordingProcessor()};
};

TEST_F(Uploads, LoadedBeforeTheUploadThenReadyAfterIt)
{
    TxPointer<TxStream> raw(new TxMemoryStream(new uint8_t[4](), 4, true));
    TxPointer<TxTexture2d> texture = CreateTextureFromStream(raw, 0, 1, 1, 0);
    EXPECT_TRUE(texture->WaitUntilLoaded());
    EXPECT_EQ(texture->GetState(), ResourceState::Loaded);
    // The stream must still be there at this point, because the upload has yet to read the pixels
    // from it.
    EXPECT_TRUE(texture->GetDataStream());
    // Loaded comes just before the push onto the upload queue: the job has
    // pushed once it has finished.
    TxResourceManager::Instance()->GetPool().WaitForAll();
    uint32_t mask = 0;
    EXPECT_EQ(Upload(mask), 1);
    // Each uploaded kind sets the bit at its own kind number, so one texture leaves just that bit
    // set.
    EXPECT_EQ(mask, 1u << kTxResourceTexture2d);
    EXPECT_EQ(texture->GetState(), ResourceState::Ready);
    EXPECT_FALSE(texture->GetDataStream());  // the pixels are not kept
    EXPECT_EQ(texture->GetPlatformObject()->GetProcessor().Get(), processor_.Get());
}

TEST_F(Uploads, ResourceReleasedBeforeItsJobRunsIsSkipped)
{
    rendertest::Gate gate;
    // The gate is set before the first texture is requested, so that all four blocking loads meet
    // it.
    rendertest::LoadGate() = &gate;
    // Four loads hold the four threads; the fifth waits in the queue.
    std::vector<TxPointer<TxTexture2d>> blockers;
    for (int i = 0; i < 4; ++i) blockers.push_back(CreateTexture(0, 1, 1, 0));
    TxPointer<TxTexture2d> dropped = CreateTexture(0, 1, 1, 0);
    // This gives up the test's reference while the job is still queued. The job must cope with the
    // resource being gone, and only the four blockers reach the upload queue.
    dropped.Release();
    gate.Open();
    for (auto& texture : blockers) EXPECT_TRUE(texture->WaitUntilLoaded());
    TxResourceManager::Instance()->GetPool().WaitForAll();
    uint32_t mask = 0;
    EXPECT_EQ(Upload(mask), 4);
}

TEST_F(Uploads, MoreLoadedResourcesThanTheQueueHoldsAreAllUploaded)
{
    std::vector<TxPointer<TxTexture2d>> textures;
    // The 600 textures are meant to exceed the queue's capacity, so jobs that find it full must
    // keep their resource and not drop it.
    for (int i = 0; i < 600; ++i) textures.push_back(CreateTexture(0, 1, 1, 0));
    uint32_t mask = 0;
    // The fixture's Upload would not do here: it stops at the first empty pass, which may come
    // while the pool is still building textures. This count goes on until all 600 have arrived.
    int32_t uploaded = 0;
    // The render side drains while the pool refills the queue.
    while (uploaded < 600) uploaded += TxResourceManager::Instance()->ProcessUploads(mask, processor_);
    EXPECT_EQ(uploaded, 600);
    for (auto& texture : textures) EXPECT_EQ(texture->GetState(), ResourceState::Ready);
}

TEST_F(Uploads, NothingAfterShutdown)
{
    TxPointer<TxTexture2d> texture = CreateTexture(0, 1, 1, 0);
    EXPECT_TRUE(texture->WaitUntilLoaded());
    TxResourceManager::Instance()->Shutdown();
    uint32_t mask = 0;
    // The manager can still be called after Shutdown, but the texture that had finished loading is
    // no longer uploaded and mask stays untouched.
    EXPECT_EQ(TxResourceManager::Instance()->ProcessUploads(mask, processor_), 0);
    EXPECT_EQ(mask, 0u);
}

// A resource that cannot be built yet keeps its job going round the pool.
class NeverBuilt : public TxResource {
public:
    // A fake platform texture is supplied because a resource without one fails its load, and Build
    // would then not be retried.
    NeverBuilt()
        : TxResource(kTxResourceTexture2d, TxPointer<TxPlatformResource>(new rendertest::FakeTexture()),
                     TxPointer<TxStream>())
    {
    }
    // Returning false means "not yet" and not "failed", so the job is queued again and only
    // cancellation ends it.
    bool Build() override
    {
        built.fetch_add(1);
        return false;
    }
    // Atomic because pool threads increment it while the test thread polls it.
    std::atomic<int> built{0};
};

// Stopping the pool cancels the loads still waiting: their resources end
// LoadFailed, so nothing waits for them for ever.
TEST_F(Uploads, CancelledLoadLeavesTheResourceFailed)
{
    TxPointer<NeverBuilt> resource(new NeverBuilt());
    TxResourceManager::Instance()->RequestLoad(resource);
    while (resource->built.load() == 0) std::this_thread::yield();
    // Build has run at least once by now, so Shutdown meets a load that is already under way and
    // not one that was never picked up.
    TxResourceManager::Instance()->Shutdown();
    EXPECT_EQ(resource->GetState(), ResourceState::LoadFailed);
    EXPECT_FALSE(resource->WaitUntilLoaded());
}

TEST_F(Uploads, LoadQueuedAfterShutdownFailsAtOnce)
{
    TxResourceManager::Instance()->Shutdown();
    TxPointer<TxTexture2d> texture = CreateTexture(0, 1, 1, 0);
    // The state is read without any wait: after Shutdown no thread will run the job, so the
    // request itself must mark the failure. The caller still gets a valid object.
    EXPECT_EQ(texture->GetState(), ResourceState::LoadFailed);
}

TEST_F(Uploads, ResourceWithoutBackEndFailsItsLoad)
{
    TxPointer<TxResource> bare(
        new TxResource(kTxResourceTexture2d, TxPointer<TxPlatformResource>(), TxPointer<TxStream>()));
    TxResourceManager::Instance()->RequestLoad(bare);
    // The wait must end with false when the load fails, not only when it succeeds.
    EXPECT_FALSE(bare->WaitUntilLoaded());
    EXPECT_EQ(bare->GetState(), ResourceState::LoadFailed);
}

}  // namespace
