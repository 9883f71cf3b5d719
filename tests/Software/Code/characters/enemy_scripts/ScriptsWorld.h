// The attack chain's world for the enemy scripts' tests, with what they
// ask of it: whether an instance lives, everything cleared away between
// cases, the instances of one object that are not queued for destruction,
// and a kill sprite list in global kill_sprites.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "catalogue/Globals.h"
#include "runekiln/lib/builtins/ListBuiltins.h"
#include "tests/support/worlds/AttackWorld.h"
#include "tests/support/LiveInstances.h"

namespace attack_test {

class ScriptsWorld : public ::testing::Test, public AttackRuntime {
protected:
    // Whether the world has the file handles and save built-ins.
    virtual bool Files() const { return false; }
    void SetUp() override
    {
        ASSERT_TRUE(Start({}, nullptr, Files()));
        script::Value list;
        gml::ds_list_create(list.out());
        script::set_global(qwv2::catalogue::GlobalSlot::kill_sprites, list.Number());
    }
    void TearDown() override { EXPECT_TRUE(Stop()) << "instance records or cores leaked or freed twice"; }

    static bool Alive(const GMLInstance* i) { return worldsupport::is_active_instance(i); }
    static void Clear()
    {
        for (int32_t object = 0; object < qwv2::catalogue::kObjectIdCount; ++object)
            script::with_object(object, [](GMLInstance* i) { gml::instance_destroy(i); });
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
    // The live instances of exactly this object (not its descendants).
    static std::vector<GMLInstance*> Live(ObjectId object)
    {
        std::vector<GMLInstance*> found;
        for (GMLInstance* i : All(object))
            if (Alive(i) && script::get(i, Builtin::object_index) == ToIndex(object)) found.push_back(i);
        return found;
    }
    // Every live instance but the one given.
    static std::vector<GMLInstance*> Others(const GMLInstance* but)
    {
        std::vector<GMLInstance*> made;
        for (int32_t object = 0; object < qwv2::catalogue::kObjectIdCount; ++object)
            for (GMLInstance* i : Live(static_cast<ObjectId>(object)))
                if (i != but) made.push_back(i);
        return made;
    }
    static double Global(qwv2::catalogue::GlobalSlot slot) { return script::global_number(slot); }
    static size_t KillSprites()
    {
        script::Value size;
        gml::ds_list_size(size.out(), script::global(qwv2::catalogue::GlobalSlot::kill_sprites));
        return static_cast<size_t>(size.Number());
    }
};

}  // namespace attack_test
