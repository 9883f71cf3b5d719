#include "engine/core/TxControlBlockPool.h"
#include "engine/core/TxPointer.h"
#include "engine/core/TxReference.h"
#include "engine/core/TxReferencedObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

namespace {

// A shared object that counts its destructions in a counter owned by the test.
class Tracked : public TxReferencedObject {
public:
    explicit Tracked(std::atomic<int>* destroyed, int value = 0) : destroyed_(destroyed), value_(value) {}
    ~Tracked() override { destroyed_->fetch_add(1); }
    int Value() const { return value_; }

private:
    std::atomic<int>* destroyed_;
    int value_;
};

class Derived : public Tracked {
public:
    Derived(std::atomic<int>* destroyed, std::atomic<int>* derivedDestroyed)
        : Tracked(destroyed), derivedDestroyed_(derivedDestroyed)
    {
    }
    ~Derived() override { derivedDestroyed_->fetch_add(1); }

private:
    std::atomic<int>* derivedDestroyed_;
};

class HandleTest : public ::testing::Test {
protected:
    void SetUp() override { usedBefore_ = TxControlBlockPool::Global().Used(); }
    // Every test must give back every control block it took.
    void TearDown() override { EXPECT_EQ(TxControlBlockPool::Global().Used(), usedBefore_); }

    std::atomic<int> destroyed_{0};

private:
    int32_t usedBefore_ = 0;
};

TEST_F(HandleTest, HandlesFromOneRawPointerShareOneBlock)
{
    auto* object = new Tracked(&destroyed_, 7);
    ASSERT_EQ(object->GetControlBlock(), nullptr);
    TxPointer<Tracked> first = TxPointer<Tracked>::FromObject(object);
    TxControlBlock* block = first.GetControlBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->StrongCount(), 1);
    EXPECT_EQ(block->WeakCount(), 1);
    EXPECT_EQ(block->object, object);

    TxPointer<Tracked> second(object);
    EXPECT_EQ(second.GetControlBlock(), block);
    EXPECT_EQ(block->StrongCount(), 2);
    EXPECT_EQ(block->WeakCount(), 1);
    EXPECT_EQ(second->Value(), 7);

    first.Release();
    EXPECT_FALSE(first);
    EXPECT_EQ(destroyed_, 0);
    EXPECT_EQ(block->StrongCount(), 1);
    second.Release();
    EXPECT_EQ(destroyed_, 1);
}

TEST_F(HandleTest, ReferenceOutlivesObjectAndFreesBlockLast)
{
    int32_t usedBefore = TxControlBlockPool::Global().Used();
    TxPointer<Tracked> pointer(new Tracked(&destroyed_));
    TxReference<Tracked> reference(pointer);
    TxControlBlock* block = pointer.GetControlBlock();
    EXPECT_EQ(block->WeakCount(), 2);
    EXPECT_EQ(reference.Lock().Get(), pointer.Get());
    EXPECT_EQ(block->StrongCount(), 1);  // the temporary from Lock is gone

    pointer.Release();
    EXPECT_EQ(destroyed_, 1);
    EXPECT_EQ(block->StrongCount(), 0);
    EXPECT_EQ(block->WeakCount(), 1);
    EXPECT_EQ(block->object, nullptr);
    EXPECT_FALSE(reference.Lock());
    EXPECT_EQ(TxControlBlockPool::Global().Used(), usedBefore + 1);

    // A reference copied from one whose object is gone is empty.
    TxReference<Tracked> copy(reference);
    EXPECT_EQ(copy.GetControlBlock(), nullptr);
    EXPECT_EQ(block->WeakCount(), 1);

    reference.Release();
    EXPECT_EQ(TxControlBlockPool::Global().Used(), usedBefore);
}

TEST_F(HandleTest, EmptyHandlesStayEmpty)
{
    TxPointer<Tracked> empty;
    TxPointer<Tracked> copy(empty);
    TxPointer<Tracked> fromNull(nullptr);
    TxReference<Tracked> reference(empty);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(fromNull);
    EXPECT_EQ(copy.GetControlBlock(), nullptr);
    EXPECT_EQ(reference.GetControlBlock(), nullptr);
    EXPECT_FALSE(reference.Lock());
    empty.Release();
    empty.Release();
    reference.Release();
    EXPECT_FALSE(empty);
}

// An object whose destructor tries to make a new handle to itself: the strong
// count is already 0, so the handle must come out empty instead of reviving it.
// It may also hold a weak handle to itself and drop it first; the block must
// still be alive when the destructor then looks at it.
class SelfGrabbing : public TxReferencedObject {
public:
    explicit SelfGrabbing(bool* grabbed) : grabbed_(grabbed) {}
    ~SelfGrabbing() override
    {
        self.Release();
        TxPointer<SelfGrabbing> again(this);
        *grabbed_ = static_cast<bool>(again);
    }

    TxReference<SelfGrabbing> self;

private:
    bool* grabbed_;
};

TEST_F(HandleTest, RawPointerDuringFinalReleaseGivesEmptyHandle)
{
    for (bool observesItself : {false, true}) {
        SCOPED_TRACE(observesItself ? "with a weak handle to itself" : "alone");
        bool grabbed = true;
        TxPointer<SelfGrabbing> pointer(new SelfGrabbing(&grabbed));
        if (observesItself) pointer->self = pointer;
        pointer.Release();
        EXPECT_FALSE(grabbed);
    }
}

TEST_F(HandleTest, AssigningToItselfKeepsObjectAlive)
{
    TxPointer<Tracked> pointer(new Tracked(&destroyed_));
    TxPointer<Tracked>& alias = pointer;
    pointer = alias;
    EXPECT_EQ(destroyed_, 0);
    pointer.Assign(alias);
    pointer = std::move(alias);
    EXPECT_EQ(destroyed_, 0);
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer.GetControlBlock()->StrongCount(), 1);

    // AssignObject with the object it already holds joins its block.
    pointer.AssignObject(pointer.Get());
    EXPECT_EQ(destroyed_, 0);
    EXPECT_EQ(pointer.GetControlBlock()->StrongCount(), 1);

    // Assigning another object releases the previous one.
    pointer.AssignObject(new Tracked(&destroyed_));
    EXPECT_EQ(destroyed_, 1);
    pointer = TxPointer<Tracked>();
    EXPECT_EQ(destroyed_, 2);
}

TEST_F(HandleTest, BaseHandleDestroysDerivedObjectCompletely)
{
    std::atomic<int> derivedDestroyed{0};
    TxPointer<Derived> derived(new Derived(&destroyed_, &derivedDestroyed));
    TxPointer<Tracked> base(derived);
    TxReference<TxReferencedObject> reference(derived);
    EXPECT_EQ(base.GetControlBlock(), derived.GetControlBlock());
    derived.Release();
    EXPECT_EQ(destroyed_, 0);
    EXPECT_TRUE(reference.Lock());
    base.Release();
    EXPECT_EQ(derivedDestroyed, 1);
    EXPECT_EQ(destroyed_, 1);
    EXPECT_FALSE(reference.Lock());
}

TEST_F(HandleTest, RangeOperationsCountEveryElement)
{
    TxPointer<Tracked> a(new Tracked(&destroyed_));
    TxPointer<Tracked> b(new Tracked(&destroyed_));
    TxPointer<Tracked> source[3] = {a, b, TxPointer<Tracked>()};

    alignas(TxPointer<Tracked>) unsigned char raw[sizeof(TxPointer<Tracked>) * 3];
    auto* built = CopyConstructPointerRange(source, source + 3, raw);
    auto* copies = reinterpret_cast<TxPointer<Tracked>*>(raw);
    EXPECT_EQ(built, copies + 3);
    EXPECT_EQ(a.GetControlBlock()->StrongCount(), 3);
    EXPECT_FALSE(copies[2]);

    // Overwrite {a, b, empty} with {b, b, a}: a keeps source[0], its own
    // handle and the new copies[2]; b gains one.
    TxPointer<Tracked> pattern[3] = {b, b, a};
    AssignPointerRange(pattern, pattern + 3, copies);
    EXPECT_EQ(copies[0].Get(), b.Get());
    EXPECT_EQ(copies[2].Get(), a.Get());
    EXPECT_EQ(a.GetControlBlock()->StrongCount(), 4);  // a, source, pattern, copies[2]
    EXPECT_EQ(b.GetControlBlock()->StrongCount(), 6);  // b, source, pattern x2, copies x2

    ReleasePointerRange(copies, copies + 3);
    ReleasePointerRange(pattern, pattern + 3);
    ReleasePointerRange(source, source + 3);
    for (int i = 0; i < 3; ++i) copies[i].~TxPointer<Tracked>();
    EXPECT_EQ(a.GetControlBlock()->StrongCount(), 1);
    EXPECT_EQ(b.GetControlBlock()->StrongCount(), 1);
    EXPECT_EQ(destroyed_, 0);
}

// Many threads copy, lock and drop handles to the same objects at once; the
// counts must come back exactly and every object must die exactly once.
TEST_F(HandleTest, ConcurrentCopiesAndLocksKeepCountsExact)
{
    constexpr int kObjects = 8;
    constexpr int kThreads = 4;
    constexpr int kIterations = 3000;
    std::vector<TxPointer<Tracked>> roots;
    std::vector<TxReference<Tracked>> references;
    for (int i = 0; i < kObjects; ++i) {
        roots.emplace_back(new Tracked(&destroyed_, i));
        references.emplace_back(roots.back());
    }
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int n = 0; n < kIterations; ++n) {
                int i = (t + n) % kObjects;
                TxPointer<Tracked> copy(roots[i]);
                TxReference<Tracked> weak(copy);
                TxPointer<Tracked> locked = references[i].Lock();
                TxPointer<Tracked> relocked = weak.Lock();
                if (locked->Value() != i || relocked.Get() != copy.Get()) wrong.fetch_add(1);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(wrong, 0);
    for (int i = 0; i < kObjects; ++i) {
        EXPECT_EQ(roots[i].GetControlBlock()->StrongCount(), 1);
        EXPECT_EQ(roots[i].GetControlBlock()->WeakCount(), 2);
    }
    roots.clear();
    EXPECT_EQ(destroyed_, kObjects);
    for (auto& reference : references) EXPECT_FALSE(reference.Lock());
}

// The last strong release on one thread meets the last weak release on
// another while a third thread recycles control blocks: the releasing thread
// must not touch the block once the weak side may have returned it (AddressSanitizer
// sees writes into returned blocks, ThreadSanitizer sees the race with reuse).
TEST_F(HandleTest, FinalStrongAndWeakReleasesRaceSafely)
{
    constexpr int kRounds = 400;
    TxPointer<Tracked> pointer;
    TxReference<Tracked> reference;
    std::atomic<bool> churning{true};
    std::barrier sync(3);

    std::thread strongSide([&] {
        for (int round = 0; round < kRounds; ++round) {
            sync.arrive_and_wait();
            pointer.Release();
            sync.arrive_and_wait();
        }
    });
    std::thread weakSide([&] {
        for (int round = 0; round < kRounds; ++round) {
            sync.arrive_and_wait();
            TxPointer<Tracked> locked = reference.Lock();
            locked.Release();
            reference.Release();
            sync.arrive_and_wait();
        }
    });
    std::atomic<int> churnDestroyed{0};
    std::thread churn([&] {
        while (churning.load()) {
            TxPointer<Tracked> a(new Tracked(&churnDestroyed));
            TxReference<Tracked> b(a);
        }
    });

    for (int round = 0; round < kRounds; ++round) {
        pointer = TxPointer<Tracked>(new Tracked(&destroyed_, round));
        reference = pointer;
        sync.arrive_and_wait();
        sync.arrive_and_wait();
        ASSERT_EQ(destroyed_, round + 1);
    }
    strongSide.join();
    weakSide.join();
    churning = false;
    churn.join();
}

}  // namespace
