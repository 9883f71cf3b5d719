// What the player objects' world answers for an instance a test still holds:
// live, deactivated, queued for destroy, or destroyed with its record given
// back to the instance pool. The pool keeps its free list in the first word
// of each free block, where the record keeps its live and destroy flags, so
// what a freed record's flags read is the address of the next free block:
// a link whose third byte is zero reads "live, not queued". Where the pool
// is mapped decides that, once for the whole process; here the link is
// written as such a mapping leaves it (under AddressSanitizer, where the
// freed block is poisoned, the answer is asked of the record as it is, and
// any read of it is reported).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "tests/support/worlds/PlayerObjectsWorld.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace playerobjectstest {
namespace {

// GCC names AddressSanitizer with a macro, Clang answers __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define RK_DESTROYED_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RK_DESTROYED_TEST_ASAN 1
#endif
#endif

class DestroyedInstances : public PlayerObjectsWorld {
protected:
    // What the world answers for a freed record whose first word holds the
    // link. Under AddressSanitizer the pool keeps a freed block closed, and any
    // read of it is reported, so the record is left as the pool left it: the
    // answer must not come from reading it.
    static bool AliveWithLink(gml::GMLInstance* freed, uint64_t link)
    {
#if defined(RK_DESTROYED_TEST_ASAN)
        (void)link;
        return PlayerObjectsWorld::Alive(freed);
#else
        uint64_t pooled = 0;
        std::memcpy(&pooled, static_cast<void*>(freed), sizeof pooled);
        std::memcpy(static_cast<void*>(freed), &link, sizeof link);
        const bool alive = PlayerObjectsWorld::Alive(freed);
        std::memcpy(static_cast<void*>(freed), &pooled, sizeof pooled);
        return alive;
#endif
    }
};

enum class InstanceFate { Kept, Deactivated, Queued, Freed };

TEST_F(DestroyedInstances, OnlyAKeptOrDeactivatedInstanceReadsAsAliveWhateverAFreedRecordHolds)
{
    struct Case {
        const char* what;
        InstanceFate fate;
        uint64_t link;  // the free-list link left in a freed record's first word
        bool alive;
    } cases[] = {
        {"kept", InstanceFate::Kept, 0, true},
        {"deactivated", InstanceFate::Deactivated, 0, true},
        {"queued for destroy", InstanceFate::Queued, 0, false},
        {"freed, the link's third byte nonzero", InstanceFate::Freed, 0x00007ffff4891010, false},
        {"freed, the link's third byte zero", InstanceFate::Freed, 0x00007ffff4000010, false},
    };
    gml::InstanceManager* manager = gml::InstanceManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gml::GMLInstance* enemy = Put(ObjectId::objEnemyChaserA, 200, 150);
        if (c.fate == InstanceFate::Deactivated) manager->Deactivate(enemy->core);
        if (c.fate == InstanceFate::Queued || c.fate == InstanceFate::Freed) gml::instance_destroy(enemy);
        if (c.fate != InstanceFate::Freed) {
            EXPECT_EQ(Alive(enemy), c.alive);
        } else {
            manager->FlushDestroyQueue();
            EXPECT_EQ(AliveWithLink(enemy, c.link), c.alive);
        }
        if (c.fate == InstanceFate::Deactivated) manager->Activate(enemy->core);
        DestroyAll(ObjectId::objEnemyParent);
    }
}

}  // namespace
}  // namespace playerobjectstest
