// The options menu's CONTROLS page drawn after another room left draw state
// behind, in this process with the game's own handlers on the demo content:
// a fresh start is driven with key presses from the main menu to OPTIONS ->
// CONTROLS with CONTROLLER and then MOUSE SENSITIVITY lit, and the state the
// page's pictures are drawn under (the fog of the sprites, surfaces and
// texts, which paints the sliders, the sun and the scenery in one flat
// colour, and the draw alpha) is read once the graphics commands have run.
// The same road taken after the main menu's room was left with fog on gives
// the same page.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "Software/Code/MenuRoadApp.h"
#include "Software/Code/menus/options/PageDrawState.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace options_page_left_draw_state_test {

namespace script = gml::script;
using optionstest::PageDrawState;

// The CONTROLS page's rows CONTROLLER and MOUSE SENSITIVITY.
constexpr double kControllerRow = 2, kSensitivityRow = 3;

// Draw state a room's drawing leaves set.
struct LeftState {
    const char* name;
    std::function<void()> leave;
};

const LeftState kLeftStates[] = {
    {"BlackFog",
     [] {
         gml::d3d_set_fog(script::Value(1).get(), script::Value(0).get(), script::Value(0).get(),
                          script::Value(1).get());
     }},
    {"WhiteFog",
     [] {
         gml::d3d_set_fog(script::Value(1).get(), script::Value(0xFFFFFF).get(), script::Value(0).get(),
                          script::Value(0).get());
     }},
};

void PrintTo(const LeftState& s, std::ostream* out) { *out << s.name; }

class OptionsPageLeftDrawState : public demoapp::MenuRoadApp, public ::testing::WithParamInterface<LeftState> {
protected:
    // OPTIONS, then CONTROLS, then the row lit; the page's state for each of
    // the two rows.
    void OpenTheControlsPage(std::vector<PageDrawState>& states)
    {
        ASSERT_NO_FATAL_FAILURE(OpenTheOptionsMenu());
        ASSERT_NO_FATAL_FAILURE(LightTheControlsRows(
            {kControllerRow, kSensitivityRow}, [&states] { states.push_back(optionstest::read_page_draw_state()); }));
    }
};

TEST_P(OptionsPageLeftDrawState, TheControlsPageIsDrawnAsAfterAFreshStart)
{
    std::vector<PageDrawState> fresh, after;
    ASSERT_NO_FATAL_FAILURE(StartIntoTheMenu());
    ASSERT_NO_FATAL_FAILURE(OpenTheControlsPage(fresh));
    config_.Release();
    Close();

    filetest::TempFolder home;
    filetest::EnvOverride homeVariable("HOME", home.Path());
    ASSERT_NO_FATAL_FAILURE(StartIntoTheMenu());
    // The main menu's room leaves the state set, as a room whose drawing
    // ends with it would.
    GetParam().leave();
    Ticks(2);
    ASSERT_NO_FATAL_FAILURE(OpenTheControlsPage(after));
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(after, fresh) << "CONTROLLER lit, then MOUSE SENSITIVITY lit";
}

INSTANTIATE_TEST_SUITE_P(LeftStates, OptionsPageLeftDrawState, ::testing::ValuesIn(kLeftStates),
                         [](const ::testing::TestParamInfo<LeftState>& info) { return info.param.name; });

}  // namespace options_page_left_draw_state_test
