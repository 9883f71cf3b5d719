// What the player objects' world answers for an instance a test still holds:
// live, deactivated, queued for destroy, or destroyed with its record given
// back to the instance pool. The pool keeps its free list in the first word
// of each free block, where the record keeps its live and destroy flags, so
// what a freed record's flags read is the address of the next free block:
// a link whose third byte is zero reads "live, not queued". Where the pool
// is mapped decides that, once for the whole process; here the link is
// written as such a mapping leaves it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "tests/support/worlds/PlayerObjectsWorld.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"

namespace playerobjectstest {
namespace {

using DestroyedInstances = PlayerObjectsWorld;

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
            uint64_t pooled = 0;
            std::memcpy(&pooled, static_cast<void*>(enemy), sizeof pooled);
            std::memcpy(static_cast<void*>(enemy), &c.link, sizeof c.link);
            const bool alive = Alive(enemy);
            std::memcpy(static_cast<void*>(enemy), &pooled, sizeof pooled);
            EXPECT_EQ(alive, c.alive);
        }
        if (c.fate == InstanceFate::Deactivated) manager->Activate(enemy->core);
        DestroyAll(ObjectId::objEnemyParent);
    }
}

}  // namespace
}  // namespace playerobjectstest
