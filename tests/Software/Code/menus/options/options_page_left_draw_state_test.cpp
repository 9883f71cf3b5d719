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

#include <SDL2/SDL.h>

#include <array>
#include <functional>
#include <ostream>
#include <vector>

#include "Software/Code/MenuRoadApp.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/ResourceDrawBuiltins.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/resources/FontManager.h"
#include "runekiln/lib/resources/SpriteManager.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace options_page_left_draw_state_test {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;

constexpr int32_t kChoiceRoom = 44;
constexpr int32_t kMenuRoom = 0;
constexpr int32_t kOptionsRoom = 301;
constexpr double kOptionsRow = 2;
constexpr double kControlsPage = 1;
// The CONTROLS page's rows CONTROLLER and MOUSE SENSITIVITY.
constexpr double kControllerRow = 2, kSensitivityRow = 3;

// What the page's pictures are drawn under.
struct PageState {
    std::array<float, 4> spriteFog{};
    float textFog = 0;
    float drawAlpha = 0;
    bool operator==(const PageState&) const = default;
};

void PrintTo(const PageState& s, std::ostream* out)
{
    *out << "sprite fog (" << s.spriteFog[0] << ", " << s.spriteFog[1] << ", " << s.spriteFog[2] << ", "
         << s.spriteFog[3] << "), text fog " << s.textFog << ", draw alpha " << s.drawAlpha;
}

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
    static TxPCInputManager* Keys() { return dynamic_cast<TxPCInputManager*>(TxInputManager::Instance()); }
    void TapKey(SDL_Scancode key)
    {
        Keys()->OnSdlKeyDown(key, 0);
        Tick();
        Keys()->OnSdlKeyUp(key, 0);
        Tick();
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i) Tick();
    }
    static gml::GMLInstance* First(ObjectId object) { return script::first_instance(object); }
    static double Get(ObjectId object, VariableId variable) { return script::get(First(object), variable); }

    // A fresh start answered on its start-up choice, into the main menu
    // once its fade-in is over.
    void StartIntoTheMenu()
    {
        ASSERT_NO_FATAL_FAILURE(StartDemo());
        ASSERT_TRUE(TickUntilIn(kChoiceRoom, 700)) << "the splash ends in the start-up choice";
        Ticks(10);
        TapKey(SDL_SCANCODE_RETURN);
        ASSERT_TRUE(TickUntilIn(kMenuRoom, 400)) << "now in room " << Current();
        ASSERT_TRUE(TickUntil([] { return First(ObjectId::objMainMenu) != nullptr; }, 60));
        ASSERT_TRUE(TickUntil([] { return Get(ObjectId::objMainMenu, VariableId::fade) <= 0; }, 200));
    }
    // OPTIONS, then CONTROLS, then the row lit; the page's state for each of
    // the two rows.
    void OpenTheControlsPage(std::vector<PageState>& states)
    {
        for (int i = 0; i < 8 && Get(ObjectId::objMainMenu, VariableId::selected) != kOptionsRow; ++i)
            TapKey(SDL_SCANCODE_S);
        ASSERT_EQ(Get(ObjectId::objMainMenu, VariableId::selected), kOptionsRow);
        TapKey(SDL_SCANCODE_RETURN);
        ASSERT_TRUE(TickUntilIn(kOptionsRoom, 400)) << "now in room " << Current();
        ASSERT_TRUE(TickUntil([] { return First(ObjectId::objOptionsMenu) != nullptr; }, 60));
        Ticks(20);  // the opening locks run out
        TapKey(SDL_SCANCODE_DOWN);
        TapKey(SDL_SCANCODE_RETURN);
        ASSERT_EQ(Get(ObjectId::objOptionsMenu, VariableId::page), kControlsPage);
        for (double row : {kControllerRow, kSensitivityRow}) {
            for (int i = 0; i < 4 && Get(ObjectId::objOptionsMenu, VariableId::selected_item) != row; ++i)
                TapKey(SDL_SCANCODE_DOWN);
            ASSERT_EQ(Get(ObjectId::objOptionsMenu, VariableId::selected_item), row);
            Ticks(3);
            states.push_back(Read());
        }
    }
    // Once the graphics commands recorded so far have run.
    static PageState Read()
    {
        gml::RunekilnGraphics::Get().WaitUntilDrained();
        PageState state;
        const float* fog = gml::SpriteManager::Get().GetFog();
        for (int i = 0; i < 4; ++i) state.spriteFog[static_cast<size_t>(i)] = fog[i];
        state.textFog = gml::FontManager::Get().GetFog()[3];
        state.drawAlpha = gml::PrimitiveRenderer::Get().GetRenderColour().alpha;
        return state;
    }
};

TEST_P(OptionsPageLeftDrawState, TheControlsPageIsDrawnAsAfterAFreshStart)
{
    std::vector<PageState> fresh, after;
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
