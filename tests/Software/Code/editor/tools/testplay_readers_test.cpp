// The test-play instance reader over a user's edited file: a record whose
// object or sprite line holds a number no index can be (out of the 32-bit
// range, infinite, not a number, not whole) is refused like a record naming
// an object or sprite the tables lack: nothing is made for it, and the
// records around it are still read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Software/Code/editor/tools/TestPlayReaders.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/ScriptWorld.h"

namespace {

using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;

constexpr double kNoneMade = -12345;

class TestPlayReaders : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            runtime_.Start({.variableCount = worldsupport::kGameVariableCount,
                            .globalCount = worldsupport::kGameGlobalCount,
                            .resources = true,
                            .sprites = true,
                            .instances = true,
                            .collision = true,
                            .tables =
                                [](gml::ResourceDatabase& data) {
                                    data.SetObjects(worldsupport::catalogue_object_records());
                                    data.SetSprites(std::vector<gml::SpriteSize>(4, gml::SpriteSize{1, 16, 16}));
                                },
                            .handles = true,
                            .globals = true}));
    }

    // The id of the instance the reader made last from the text, or
    // kNoneMade when it made none.
    double LastMade(const std::string& text)
    {
        gml::GMLInstance loader;
        gml::script::set(&loader, VariableId::created_id, kNoneMade);
        qwv2::editor::testplay_create_instances(&loader, text);
        return gml::script::get(&loader, VariableId::created_id);
    }

    gml::HeadlessRuntime runtime_;
};

// One record: object, x, y, sprite, angle, frame.
std::string Record(const std::string& object, const std::string& sprite)
{
    return object + "\n100\n100\n" + sprite + "\n0\n0\n";
}

TEST_F(TestPlayReaders, AnIndexOutOfItsFieldsRangeRefusesTheRecord)
{
    // A wall kind: an object a level may hold.
    const std::string object = std::to_string(ToIndex(ObjectId::objWall));
    struct Case {
        const char* name;
        std::string object;
        std::string sprite;
    };
    const Case cases[] = {
        {"object 1e10", "1e10", "0"},
        {"object -1e10", "-1e10", "0"},
        {"object 2^31", "2147483648", "0"},
        {"object inf", "inf", "0"},
        {"object -inf", "-inf", "0"},
        {"object nan", "nan", "0"},
        {"object not whole", object + ".5", "0"},
        {"sprite 1e10", object, "1e10"},
        {"sprite -1e10", object, "-1e10"},
        {"sprite -2^31 - 1", object, "-2147483649"},
        {"sprite inf", object, "inf"},
        {"sprite nan", object, "nan"},
        {"sprite 1e300", object, "1e300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LastMade(Record(c.object, c.sprite)), kNoneMade);
    }
    // The same records with a sound one after them: only that one is made.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(LastMade(Record(c.object, c.sprite) + Record(object, "3")), kNoneMade);
    }
    EXPECT_NE(LastMade(Record(object, "-1")), kNoneMade) << "no sprite (-1) is an index the record may hold";
}

}  // namespace
