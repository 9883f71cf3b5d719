/*
 * Tests service commands, which store a target, a callback and its arguments and call them later.
 * Create places a command in memory from an allocator, Execute makes the call and Release destroys
 * the command and hands the block back. Small allocators that count their calls, and a target that
 * counts its destruction, make each of these steps visible. Compile-time checks come first, to
 * show that a command cannot be deleted directly.
 */
#include "engine/core/TxAllocator.h"
#include "engine/core/TxPointer.h"
#include "engine/core/TxReferencedObject.h"
#include "engine/core/TxString.h"
#include "engine/threads/TxServiceCommand.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <string>
#include <type_traits>

namespace {

// An ill-formed delete inside the requires expression makes the concept false instead of stopping
// the build, which lets the assertions below test for it.
template <class T>
concept Deletable = requires(T* p)
{
    delete p;
};

// Commands end only through Release: deleting one does not compile.
static_assert(!std::is_destructible_v<TxServiceCommandBase>);
static_assert(!Deletable<TxServiceCommandBase>);
static_assert(!Deletable<TxServiceCommand<TxAllocator<1>, void, void(int), void(int)>>);
static_assert(!std::is_destructible_v<TxServiceCommand<TxAllocator<1>, void, void(int), void(int)>>);
// The counter-check: without a type that passes, a concept that was always false would go
// unnoticed.
static_assert(Deletable<std::string>);

// An allocator that counts and remembers what it is given back.
struct CountingAllocator {
    void* Allocate(size_t size)
    {
        ++allocations;
        return ::operator new(size);
    }
    void Free(void* block)
    {
        ++frees;
        lastFreed = block;
        ::operator delete(block);
    }
    int allocations = 0;
    int frees = 0;
    void* lastFreed = nullptr;
};

// Like a frame allocator: bumps through one block and frees nothing.
struct BumpAllocator {
    void* Allocate(size_t size)
    {
        // Rounds up to a multiple of the strictest alignment, so the next block starts aligned
        // too. With an alignment of 16, a request of 40 becomes 55 & ~15 = 48.
        size_t rounded = (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
        // Compares with what is left rather than adding to used. As used never exceeds the block
        // size, the subtraction cannot wrap.
        if (rounded > sizeof block - used) return nullptr;
        void* at = block + used;
        used += rounded;
        return at;
    }
    void Free(void*) { ++frees; }
    alignas(std::max_align_t) unsigned char block[512];
    size_t used = 0;
    int frees = 0;
};

struct Colour {
    // Has to stay implicit, so that a stored int32_t can bind to a const Colour& parameter. The
    // lowest byte is red: 0x00332211 gives 0x11, 0x22 and 0x33.
    Colour(int32_t packed)  // NOLINT: the stored integer becomes the parameter
        : red(packed & 0xFF), green((packed >> 8) & 0xFF), blue((packed >> 16) & 0xFF)
    {
    }
    int red, green, blue;
};

struct Received {
    int32_t number = 0;
    float scale = 0;
    std::string text;
    // A masked channel lies between 0 and 255, so -1 means that no colour has arrived.
    int red = -1, green = -1, blue = -1;
    int calls = 0;
};
Received g_received;

void RecordDraw(int32_t number, float scale, const TxString& text, const Colour& colour)
{
    g_received.number = number;
    g_received.scale = scale;
    g_received.text = text.CStr();
    g_received.red = colour.red;
    g_received.green = colour.green;
    g_received.blue = colour.blue;
    ++g_received.calls;
}

class Target : public TxReferencedObject {
public:
    explicit Target(int* destroyed = nullptr) : destroyed_(destroyed) {}
    ~Target() override
    {
        if (destroyed_) ++*destroyed_;
    }
    void Add(int amount) { total += amount; }
    void Flush() { ++flushes; }
    int total = 0;
    int flushes = 0;

private:
    int* destroyed_;
};

TEST(TxServiceCommand, FreeFunctionGetsItsStoredArgumentsConverted)
{
    // The record is global because a free function has no object to write to; clearing it makes
    // the call count start at 0.
    g_received = {};
    CountingAllocator allocator;
    using Command = TxServiceCommand<CountingAllocator, void, void(int32_t, float, const TxString&, const Colour&),
                                     void(int32_t, float, TxString, int32_t)>;
    TxString text("hello");
    Command* command = Command::Create(allocator, &RecordDraw, -7, 1.5f, text, 0x00332211);
    ASSERT_NE(command, nullptr);
    text = "changed";  // the command keeps its own copy
    EXPECT_EQ(g_received.calls, 0);
    EXPECT_TRUE(command->Execute());
    EXPECT_EQ(g_received.calls, 1);
    EXPECT_EQ(g_received.number, -7);
    EXPECT_EQ(g_received.scale, 1.5f);
    EXPECT_EQ(g_received.text, "hello");
    EXPECT_EQ(g_received.red, 0x11);
    EXPECT_EQ(g_received.green, 0x22);
    EXPECT_EQ(g_received.blue, 0x33);
    // Keeps the address for the comparison, since command must not be used after Release.
    void* block = command;
    command->Release();
    EXPECT_EQ(allocator.allocations, 1);
    EXPECT_EQ(allocator.frees, 1);
    EXPECT_EQ(allocator.lastFreed, block);
}

TEST(TxServiceCommand, HeapFormOnARawTargetPointer)
{
    // With a raw pointer the command does not keep its target alive, so this object on the stack
    // has to outlive the calls.
    Target target;
    using Command = TxHeapServiceCommand<Target*, void(int), void(int)>;
    TxServiceCommandBase* command = Command::Create(&target, &Target::Add, 5);
    ASSERT_NE(command, nullptr);
    command->Execute();
    // Running it again adds 5 once more: execution does not use up the stored argument.
    command->Execute();
    EXPECT_EQ(target.total, 10);
    command->Release();  // back to the heap (the sanitizer checks the pairing)
}

TEST(TxServiceCommand, HandleTargetLivesUntilTheCommandIsReleased)
{
    int destroyed = 0;
    Target* raw = new Target(&destroyed);
    TxServiceCommandBase* command = nullptr;
    {
        // This handle is gone at the end of the block. From then on the command's own handle is
        // what keeps the target alive, and raw stays valid only until Release.
        TxPointer<Target> handle(raw);
        command = TxHeapServiceCommand<TxPointer<Target>, void(), void()>::Create(handle, &Target::Flush);
    }
    EXPECT_EQ(destroyed, 0);
    command->Execute();
    EXPECT_EQ(raw->flushes, 1);
    command->Release();
    EXPECT_EQ(destroyed, 1);
}

TEST(TxServiceCommand, EmptyTargetHandleCallsNothing)
{
    using Command = TxHeapServiceCommand<TxPointer<Target>, void(int), void(int)>;
    TxServiceCommandBase* command = Command::Create(TxPointer<Target>(), &Target::Add, 1);
    // An empty handle still counts as done, so a queue would not keep retrying the command.
    EXPECT_TRUE(command->Execute());
    command->Release();
}

TEST(TxServiceCommand, FrameStyleReleaseDestroysInPlaceWithoutFreeing)
{
    int destroyed = 0;
    BumpAllocator frame;
    using Command = TxServiceCommand<BumpAllocator, TxPointer<Target>, void(int), void(int)>;
    // The temporary handle ends with this statement, leaving the stored one as the last reference.
    Command* command = Command::Create(frame, TxPointer<Target>(new Target(&destroyed)), &Target::Add, 3);
    ASSERT_NE(command, nullptr);
    // The first allocation starts at the beginning of the block, and the command sits there with
    // nothing in front of it.
    EXPECT_EQ(static_cast<void*>(command), static_cast<void*>(frame.block));
    command->Execute();
    command->Release();
    EXPECT_EQ(destroyed, 1);    // the stored handle was destroyed ...
    EXPECT_EQ(frame.frees, 1);  // ... and the allocator's Free, a no-op, was told
}

TEST(TxServiceCommand, NoMemoryGivesNoCommand)
{
    BumpAllocator frame;
    // Marks the block as full, so Allocate returns null and Create has to pass that on instead of
    // constructing there.
    frame.used = sizeof frame.block;
    using Command = TxServiceCommand<BumpAllocator, void, void(int32_t), void(int32_t)>;
    EXPECT_EQ(Command::Create(
                  frame, [](int32_t) {}, 1),
              nullptr);
}

}  // namespace
