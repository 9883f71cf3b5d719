// The glass and gore resources the scripts name but the catalogue does not
// number are found by their names in the loaded object and sound tables,
// wherever the tables put them, and are -1 when the tables lack them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Software/Code/kit/choices/NamedResources.h"
#include "runekiln/lib/resources/BinaryFileReader.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/table_bytes.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace namedtest {
namespace {

using rk_test::Bytes;

// A resource table of the names in order (resource i is names[i]): the index,
// the count, one record per name that row() writes given the resource's
// number and its name's offset, and the name blob.
template <typename Row>
Bytes named_table(const std::vector<std::string>& names, Row row)
{
    Bytes b;
    std::vector<int32_t> index;
    for (size_t i = 0; i < names.size(); ++i) index.push_back(static_cast<int32_t>(i));
    b.Index(index);
    b.I32(static_cast<int32_t>(names.size()));
    std::string blob;
    for (size_t i = 0; i < names.size(); ++i) {
        row(b, static_cast<int32_t>(i), static_cast<int32_t>(blob.size()));
        blob += names[i];
        blob.push_back('\0');
    }
    b.Blob(blob);
    return b;
}

// An object table of the names, no parents.
Bytes objects_table(const std::vector<std::string>& names)
{
    return named_table(names, [](Bytes& b, int32_t i, int32_t name) {
        b.I32(i).I32(0).I32(0).I32(-1).I32(-1).I32(0).I32(1).I32(0).I32(1).I32(0);
        b.I32(name);
    });
}

// A sound table of the names.
Bytes sounds_table(const std::vector<std::string>& names)
{
    return named_table(names, [](Bytes& b, int32_t i, int32_t name) { b.I32(i).I32(0).I32(name).Zeros(12); });
}

class NamedResourcesTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        qwv2::shared::named_resources_clear();
        if (gml::ResourceDatabase::Instance()) gml::ResourceDatabase::Destroy();
    }

    // Loads the two tables into a new database and forgets earlier lookups.
    static void Load(const std::vector<std::string>& objects, const std::vector<std::string>& sounds)
    {
        qwv2::shared::named_resources_clear();
        if (gml::ResourceDatabase::Instance()) gml::ResourceDatabase::Destroy();
        gml::ResourceCounts counts;
        counts.objects = static_cast<int32_t>(objects.size());
        counts.sounds = static_cast<int32_t>(sounds.size());
        ASSERT_TRUE(gml::ResourceDatabase::Create(counts));
        gml::ResourceDatabase& data = *gml::ResourceDatabase::Instance();
        using Read = bool (gml::ResourceDatabase::*)(gml::BinaryFileReader&);
        const std::pair<Bytes, Read> tables[] = {{objects_table(objects), &gml::ResourceDatabase::ReadObjects},
                                                 {sounds_table(sounds), &gml::ResourceDatabase::ReadSounds}};
        for (const auto& [table, read] : tables) {
            gml::BinaryFileReader reader;
            rk_test::open_bytes(reader, table.data, table.data.size());
            ASSERT_TRUE((data.*read)(reader));
        }
    }
};

TEST_F(NamedResourcesTest, ObjectsAndSoundsAreFoundByName)
{
    Load({"objWall", "objGoreScrap", "objGlassCrumb", "objOther", "objGlassShard", "objCreditsRoll"},
         {"sndOther", "sndGlassBreak2", "sndGlassBreak1", "sndEnemyStrike2", "sndEnemyAlert", "sndEnemyStrike1"});
    const qwv2::shared::NamedResources& named = qwv2::shared::named_resources();
    EXPECT_EQ(named.objGoreScrap, 1);
    EXPECT_EQ(named.objGlassCrumb, 2);
    EXPECT_EQ(named.objGlassShard, 4);
    EXPECT_EQ(named.objCreditsRoll, 5);
    EXPECT_EQ(named.sndGlassBreak1, 2);
    EXPECT_EQ(named.sndGlassBreak2, 1);
    EXPECT_EQ(named.sndEnemyAlert, 4);
    EXPECT_EQ(named.sndEnemyStrike1, 5);
    EXPECT_EQ(named.sndEnemyStrike2, 3);
}

TEST_F(NamedResourcesTest, TablesWithoutThemGiveMinusOne)
{
    Load({"objWall", "objGlassShardOld", "objglassshard", "objCreditsRoll2"}, {"sndGlassBreak", "sndenemyalert"});
    const qwv2::shared::NamedResources& named = qwv2::shared::named_resources();
    for (int32_t found :
         {named.objGlassShard, named.objGlassCrumb, named.objGoreScrap, named.objCreditsRoll, named.sndGlassBreak1,
          named.sndGlassBreak2, named.sndEnemyAlert, named.sndEnemyStrike1, named.sndEnemyStrike2})
        EXPECT_EQ(found, -1);
}

}  // namespace
}  // namespace namedtest
