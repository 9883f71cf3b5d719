// The undo of the game-start stage ends the game and frees the value pools.
// Script values that outlive the instances (the globals made before the
// program starts, the global-variable table, a pending load request) hold
// nodes of those pools: they must be let go first, or what they own is lost
// (LeakSanitizer reports it at the program's exit) and they point into freed
// pools.
#include <gtest/gtest.h>

#include "engine/core/TxString.h"
#include "runekiln/lib/app/LoaderStages.h"
#include "runekiln/lib/app/RunekilnLoader.h"
#include "runekiln/lib/core/GlobalVariables.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/core/RuntimeConstants.h"
#include "runekiln/lib/state/LoadRequest.h"
#include "runekiln/lib/value/GMLValue.h"

namespace {

constexpr int kGameStartStage = 26;

TEST(GameEnd, ReleasesTheScriptValuesThatOutliveTheInstances)
{
    gml::runtime_config().globalCount = 4;
    gml::runtime_globals_init();
    gml::reset_global_variables();
    ASSERT_NE(gml::global_variables().values, nullptr);
    // What the game start and a running game leave in them.
    gml::value_set_string(&gml::working_directory_global(), TxString("dir"));
    gml::value_set_string(&gml::global_variables().values[2], TxString("kept by a script"));
    gml::value_set_string(&gml::load_request_global(), TxString("save1"));

    gml::RunekilnLoader loader(TxString("qwv2"));
    const gml::LoaderStage& stage = gml::standard_loader_stages()[kGameStartStage - 1];
    ASSERT_NE(stage.unload, nullptr);
    EXPECT_TRUE(stage.unload(loader));

    EXPECT_FALSE(gml::value_pool_alive());
    EXPECT_EQ(gml::value_tag(&gml::working_directory_global()), gml::ValueTag::Undefined);
    EXPECT_EQ(gml::value_tag(&gml::empty_string_global()), gml::ValueTag::Undefined);
    for (int i = 0; i < gml::kEmptyArrayGlobalCount; ++i)
        EXPECT_EQ(gml::value_tag(&gml::empty_array_global(i)), gml::ValueTag::Undefined) << i;
    EXPECT_EQ(gml::global_variables().values, nullptr);
    EXPECT_EQ(gml::global_variables().count, 0);
    EXPECT_EQ(gml::value_tag(&gml::load_request_global()), gml::ValueTag::Real);
}

}  // namespace
