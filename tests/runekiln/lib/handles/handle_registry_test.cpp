/*
 * Checks the registry's lookups against a small resource database that the fixture builds anew for
 * each test. SetUp fills the database tables before it creates the registry, and TearDown destroys
 * the two in reverse order. The tests then compare ids, null results and parent pointers with
 * those tables.
 */
#include <gtest/gtest.h>

#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/paths/Path.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace {

using namespace gml;

class HandleRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResourceDatabase::Create();
        ResourceDatabase* database = ResourceDatabase::Instance();
        std::vector<ObjectRecord> objects(6);
        // Parents set below make two shapes: the chain 2 to 1 to 0, and the loop between 4 and 5.
        for (int32_t i = 0; i < 6; ++i) objects[i].objectIndex = i;
        objects[1].parentIndex = 0;
        objects[2].parentIndex = 1;
        objects[3].objectIndex = -1;  // no object 3
        objects[4].parentIndex = 5;   // 4 and 5 name each other
        objects[5].parentIndex = 4;
        database->SetObjects(objects);
        // The flags say which indexes exist, so sprite 1 is a gap between 0 and 2.
        database->SetSprites({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {true, false, true});
        database->SetBackgrounds({true, true});
        database->SetRooms({false, true, true});
        database->SetSounds({true});
        database->SetFonts({});
        HandleRegistry::Create();
    }
    void TearDown() override
    {
        HandleRegistry::Destroy();
        ResourceDatabase::Destroy();
    }
    static HandleRegistry& Registry() { return *HandleRegistry::Instance(); }
};

TEST_F(HandleRegistryTest, ResourcePoolsHoldTheResourceIndexesAsIds)
{
    EXPECT_NE(Registry().GetSprite(0), nullptr);
    EXPECT_EQ(Registry().GetSprite(1), nullptr);
    EXPECT_EQ(Registry().GetSprite(2)->id, 2);
    EXPECT_EQ(Registry().GetBackground(1)->id, 1);
    EXPECT_EQ(Registry().GetRoom(0), nullptr);
    EXPECT_EQ(Registry().GetRoom(2)->id, 2);
    EXPECT_EQ(Registry().GetSound(0)->id, 0);
    EXPECT_EQ(Registry().GetFont(0), nullptr);
    EXPECT_EQ(Registry().Sprites().Create()->id, 1) << "a gap in the sprites is a free id";
}

TEST_F(HandleRegistryTest, PathZeroExistsFromTheStart)
{
    ASSERT_NE(Registry().GetPath(0), nullptr);
    EXPECT_EQ(Registry().GetPath(0)->id, 0);
    EXPECT_EQ(Registry().Paths().Create()->id, 1);
    // Only the paths start with an entry; the lists start empty.
    EXPECT_EQ(Registry().Lists().Size(), 0);
}

TEST_F(HandleRegistryTest, ObjectsAreMadeOnDemandWithTheirParents)
{
    GMLObject* grandchild = Registry().GetObject(2);
    ASSERT_NE(grandchild, nullptr);
    EXPECT_EQ(grandchild->index, 2);
    ASSERT_NE(grandchild->parent, nullptr);
    // Compares pointers, so asking for object 1 again must give the very object that 2 already
    // links to.
    EXPECT_EQ(grandchild->parent, Registry().GetObject(1));
    EXPECT_EQ(grandchild->parent->parent, Registry().GetObject(0));
    EXPECT_EQ(Registry().GetObject(0)->parent, nullptr);
    EXPECT_TRUE(grandchild->IsOrDescendsFrom(0));
    EXPECT_FALSE(Registry().GetObject(0)->IsOrDescendsFrom(2));
    // 3 is inside the table but marked absent, and 6 is the first index past its end.
    for (int32_t missing : {3, 6, -1, 100000}) EXPECT_EQ(Registry().GetObject(missing), nullptr) << missing;
}

TEST_F(HandleRegistryTest, ParentLoopInTheObjectTableEnds)
{
    GMLObject* four = Registry().GetObject(4);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->parent->parent, four);
    // Neither 4 nor 5 has a null parent, so a walk that stopped only at null or at a match would
    // never return when asked for 0.
    EXPECT_FALSE(four->IsOrDescendsFrom(0));
}

}  // namespace
