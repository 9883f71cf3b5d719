/*
 * These tests drive a TxRenderContext with one frame of lead and check when calls on it may
 * return. A Gate blocks a callback inside a submitted list, so work queued behind it stays pending
 * until the test opens the gate. The call expected to block runs on a second std::thread, and an
 * atomic flag tells whether it has returned; the gate must be opened, or the context resumed,
 * before that thread is joined. The last test needs no context and checks the slice arithmetic of
 * TxFrameAllocator on a 400-byte block.
 */
#include "engine/render/RenderTestDoubles.h"

#include "engine/render/TxFrameAllocator.h"
#include "engine/render/TxRenderContext.h"
#include "engine/render/TxRenderList.h"
#include "engine/render/TxTexture2d.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using rendertest::Gate;

// The list carries only the gate's raw address, so a Gate must outlive the execution of its list.
void WaitAtGate(void* target, const TxPointer<TxRenderContext>&, uint32_t, uint32_t)
{
    static_cast<Gate*>(target)->Wait();
}

void Count(void* target, const TxPointer<TxRenderContext>&, uint32_t, uint32_t)
{
    static_cast<std::atomic<int>*>(target)->fetch_add(1);
}

class RenderContextTest : public ::testing::Test {
protected:
    // A list whose execution waits until the gate opens.
    TxPointer<TxRenderList> Blocking(Gate& gate)
    {
        TxPointer<TxRenderList> list(new TxRenderList());
        list->AddCallback(&gate, &WaitAtGate, 0, 0);
        return list;
    }

    TxPointer<TxRenderList> Counting(std::atomic<int>& counter)
    {
        TxPointer<TxRenderList> list(new TxRenderList());
        list->AddCallback(&counter, &Count, 0, 0);
        return list;
    }

    // Members are built in this order and destroyed in reverse: the fake back end is in place
    // before the processor and context exist, and goes away after them.
    rendertest::FakeBackEndScope scope_;
    TxPointer<TxRenderListProcessor> processor_{new rendertest::RecordingProcessor()};
    TxPointer<TxRenderContext> context_{new TxRenderContext(1, processor_)};
};

// With one frame of lead, the next frame starts only once the render
// thread has reached the previous frame's end.
TEST_F(RenderContextTest, SecondFrameWaitsForTheFirstFramesEnd)
{
    context_->Start();
    Gate gate;
    context_->Submit(Blocking(gate));
    // EndFrame has to return while the gated list is still stuck, or this thread would never reach
    // gate.Open().
    context_->EndFrame();
    std::atomic<bool> started{false};
    std::thread recorder([&] {
        context_->Start();
        started = true;
    });
    // The end-of-frame list sits behind the blocked one: no frame count yet.
    EXPECT_FALSE(started.load());
    gate.Open();
    recorder.join();
    EXPECT_TRUE(started.load());
    // This closes the frame that the recorder thread started; the two calls need not come from one
    // thread.
    context_->EndFrame();
    // The log is read only after the queue has drained, otherwise the second EndFrame could be
    // absent from it.
    context_->WaitIdle();
    const std::vector<std::string> log = rendertest::Log::Get().Take();
    EXPECT_EQ(log, (std::vector<std::string>{"BeginFrame 0", "EndFrame 0", "BeginFrame 0", "EndFrame 0"}));
}

TEST_F(RenderContextTest, SuspendReturnsOnceQueuedListsHaveRun)
{
    Gate gate;
    std::atomic<int> ran{0};
    context_->Submit(Blocking(gate));
    for (int i = 0; i < 3; ++i) context_->Submit(Counting(ran));
    std::atomic<bool> suspended{false};
    // Suspend blocks behind the gated list, so it gets its own thread and leaves this one free to
    // open the gate.
    std::thread window([&] {
        context_->Suspend();
        suspended = true;
    });
    EXPECT_FALSE(suspended.load());
    gate.Open();
    window.join();
    EXPECT_EQ(ran.load(), 3);
    EXPECT_FALSE(context_->IsRenderingAllowed());
    context_->Resume();
    EXPECT_TRUE(context_->IsRenderingAllowed());
}

TEST_F(RenderContextTest, FrameStartedWhileSuspendedWaitsForResume)
{
    // Nothing is queued here, so Suspend can be called directly without holding up the test.
    context_->Suspend();
    std::atomic<bool> started{false};
    std::thread recorder([&] {
        context_->Start();
        started = true;
    });
    EXPECT_FALSE(started.load());
    context_->Resume();
    recorder.join();
    context_->EndFrame();
    context_->WaitIdle();
    EXPECT_TRUE(started.load());
}

TEST_F(RenderContextTest, CurrentContextIsClearedAfterItsWork)
{
    std::atomic<int> ran{0};
    context_->MakeCurrent();
    TxPointer<TxRenderContext> current;
    GetCurrentRenderContext(current);
    EXPECT_EQ(current.Get(), context_.Get());
    context_->Submit(Counting(ran));
    TxRenderContext::ClearCurrent();
    // No WaitIdle comes before this check: ClearCurrent itself must not return until the submitted
    // list has run.
    EXPECT_EQ(ran.load(), 1);
    GetCurrentRenderContext(current);
    EXPECT_FALSE(current);
}

TEST_F(RenderContextTest, InitialiseBindsAWhiteDefaultTexture)
{
    TxResourceManager::Create();
    context_->Initialise();
    context_->WaitIdle();
    TxPointer<TxTexture2d> white = context_->GetDefaultTexture();
    ASSERT_TRUE(white);
    EXPECT_EQ(white->GetState(), ResourceState::Ready);
    EXPECT_EQ(white->GetTextureWidth(), 1);
    EXPECT_EQ(processor_->GetBoundTexture(0), white->GetPlatformTexture());
}

TEST(FrameAllocator, SlicesWrapAndNeverOverrun)
{
    std::vector<uint8_t> block(400);
    TxFrameAllocator one(block.data(), 400, 1);
    EXPECT_EQ(one.Allocate(100), block.data());
    one.NextFrame();
    // With one slice, the next frame reuses the same memory, so the cursor returns to the start
    // after 100 bytes were taken.
    EXPECT_EQ(one.GetCursor(), block.data());
    EXPECT_EQ(one.GetSliceEnd(), block.data() + 400);

    // Four slices of 400 bytes give 100 each. Allocations of 60 and 40 fill the first exactly, and
    // one more byte is refused although 300 bytes of the block are unused.
    TxFrameAllocator four(block.data(), 400, 4);
    EXPECT_EQ(four.Allocate(60), block.data());
    EXPECT_EQ(four.Allocate(40), block.data() + 60);
    EXPECT_EQ(four.GetLastAllocation(), block.data() + 60);
    EXPECT_EQ(four.Allocate(1), nullptr);  // the slice is full
    for (uint32_t frame = 1; frame < 4; ++frame) {
        four.NextFrame();
        EXPECT_EQ(four.GetSliceIndex(), frame);
        EXPECT_EQ(four.GetCursor(), block.data() + 100 * frame);
        EXPECT_EQ(four.GetLastAllocation(), nullptr);
    }
    // The fourth advance wraps from slice 3 to slice 0 and hands out the first frame's memory
    // again.
    four.NextFrame();
    EXPECT_EQ(four.GetSliceIndex(), 0u);
    EXPECT_EQ(four.GetCursor(), block.data());
    EXPECT_EQ(four.Allocate(100), block.data());
}

}  // namespace
