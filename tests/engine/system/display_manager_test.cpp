/*
 * Checks the display manager's list of graphics contexts: it refuses duplicates, sorts by address,
 * answers null outside its range and shares ownership of what it holds. The fixture creates the
 * singleton for each test and destroys it afterwards.
 */
#include "engine/system/TxDisplayManager.h"

#include <gtest/gtest.h>

namespace {

TxPointer<TxGraphicsContext> MakeContext()
{
    auto* description = new TxDeviceDescription();
    description->kind = kTxDeviceOpenGL;
    return TxPointer<TxGraphicsContext>(new TxGraphicsContext(description));
}

class DisplayManager : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(TxCreateDisplayManager()); }
    void TearDown() override { TxDisplayManager::Destroy(); }
};

TEST_F(DisplayManager, KeepsEachContextOnceInAddressOrder)
{
    TxDisplayManager* displays = TxDisplayManager::Instance();
    EXPECT_FALSE(TxCreateDisplayManager());  // one exists
    TxPointer<TxGraphicsContext> a = MakeContext();
    TxPointer<TxGraphicsContext> b = MakeContext();
    EXPECT_TRUE(displays->AddContext(a));
    EXPECT_FALSE(displays->GetContext(1));
    EXPECT_EQ(displays->GetContext(0).Get(), a.Get());
    EXPECT_FALSE(displays->AddContext(a));
    EXPECT_TRUE(displays->AddContext(b));
    // Which context has the lower address is up to the allocator, so the expected first entry is
    // worked out here and not taken from the order of adding.
    TxGraphicsContext* low = a.Get() < b.Get() ? a.Get() : b.Get();
    EXPECT_EQ(displays->GetContext(0).Get(), low);
    EXPECT_FALSE(displays->GetContext(2));
    EXPECT_FALSE(displays->GetContext(-1));
    EXPECT_TRUE(displays->RemoveContext(a));
    EXPECT_FALSE(displays->RemoveContext(a));
    // Removal closes the gap, so b is at index 0 whichever place it had before.
    EXPECT_EQ(displays->GetContext(0).Get(), b.Get());
}

TEST_F(DisplayManager, HoldsItsContextsAliveUntilShutdown)
{
    TxDisplayManager* displays = TxDisplayManager::Instance();
    TxPointer<TxGraphicsContext> context = MakeContext();
    TxControlBlock* block = context.GetControlBlock();
    displays->AddContext(context);
    // One reference is the test's and one the manager's; the shutdown gives up the second and
    // empties the list.
    EXPECT_EQ(block->StrongCount(), 2);
    EXPECT_TRUE(displays->Shutdown());
    EXPECT_EQ(block->StrongCount(), 1);
    EXPECT_FALSE(displays->GetContext(0));
}

}  // namespace
