// The options menu's CONTROLS page after a long session that ends in the
// pause menu's EJECT, in this process with the game's own handlers on the
// demo content, over a save store on the disk with settings other than
// their defaults (the sensitivity at 60, the movement DIGITAL, the
// controller on, censorship on). A fresh start opens OPTIONS -> CONTROLS
// with CONTROLLER and then MOUSE SENSITIVITY lit; then NEW GAME plays the
// prologue into BELOW DECK, the player dies and R plays the level again,
// the pause menu's CONFIG rebinds a key and PLAY goes back, and EJECT
// restarts the game; CONTINUE opens the prologue's card, Esc twice goes back
// to the main menu, and the CONTROLS page is opened again. It is drawn as
// after the fresh start: under the same draw state (the fog of the sprites,
// surfaces and texts, the draw alpha, the blend factors), and every row shows
// what it showed.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Software/Code/MenuRoadApp.h"
#include "Software/Code/menus/options/OptionsMenuPaint.h"
#include "Software/Code/menus/options/PageDrawState.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/files/savedata/StoreBytes.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace options_page_after_eject_test {

namespace script = gml::script;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using storetest::Le32;

constexpr int32_t kActCardRoom = 82;
constexpr int32_t kTitleCardRoom = 5;
constexpr int32_t kFirstLevelRoom = 11;
constexpr int32_t kLevelSelectRoom = 118;
constexpr double kNewGameRow = 0, kContinueRow = 1;
constexpr double kPlayRow = 0, kConfigRow = 2, kEjectRow = 5;
// The CONTROLS page's entries with a value, and the rows lit.
constexpr double kMovementEntry = 1, kControllerEntry = 2, kSensitivityEntry = 3;
constexpr int kDeaths = 3;

const std::map<std::string, std::string> kStore = {
    {"censorship", "1"},
    {"movement", "1"},
    {"gamepad", Le32(1)},
    {"sensitivity", Le32(60)},
};

// What the page is drawn under and what its rows show.
struct Page {
    optionstest::PageDrawState drawn;
    std::array<int32_t, 4> blendFactors{};
    std::string movement, controller;
    std::optional<double> sensitivity;
    bool operator==(const Page&) const = default;
};

void PrintTo(const Page& p, std::ostream* out)
{
    optionstest::PrintTo(p.drawn, out);
    *out << ", blend factors (" << p.blendFactors[0] << ", " << p.blendFactors[1] << ", " << p.blendFactors[2] << ", "
         << p.blendFactors[3] << "); shows " << p.movement << ", " << p.controller << ", sensitivity "
         << (p.sensitivity ? std::to_string(*p.sensitivity) : std::string("none"));
}

class OptionsPageAfterEject : public demoapp::MenuRoadApp {
protected:
    void PlayerHasControl()
    {
        ASSERT_TRUE(TickUntil(
            [] { return Player() != nullptr && script::get(Player(), VariableId::control_enabled) != 0; }, 900));
    }

    // OPTIONS -> CONTROLS, CONTROLLER and then MOUSE SENSITIVITY lit; then
    // Esc twice back to the main menu.
    void ReadTheControlsPage(std::vector<Page>& pages)
    {
        ASSERT_NO_FATAL_FAILURE(OpenTheOptionsMenu());
        ASSERT_NO_FATAL_FAILURE(
            LightTheControlsRows({kControllerEntry, kSensitivityEntry}, [&pages] { pages.push_back(Read()); }));
        TapKey(SDL_SCANCODE_ESCAPE);
        TapKey(SDL_SCANCODE_ESCAPE);
        ASSERT_NO_FATAL_FAILURE(InTheMainMenu(kDemoMenuRoom, 400));
    }
    // Once the graphics commands recorded so far have run.
    static Page Read()
    {
        Page page;
        page.drawn = optionstest::read_page_draw_state();
        gml::RunekilnGraphics::Get().GetBlendFactors(page.blendFactors.data());
        gml::GMLInstance* menu = First(ObjectId::objOptionsMenu);
        page.movement = qwv2::options::entry_value(menu, kOptionsControlsPage, kMovementEntry).text;
        page.controller = qwv2::options::entry_value(menu, kOptionsControlsPage, kControllerEntry).text;
        page.sensitivity = qwv2::options::entry_value(menu, kOptionsControlsPage, kSensitivityEntry).slider;
        return page;
    }

    // NEW GAME: the act card, the prologue's talk (presses move it on), the
    // car into the BELOW DECK card and the level.
    void PlayThePrologueIntoTheLevel()
    {
        ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(kNewGameRow));
        ASSERT_TRUE(TickUntilIn(kActCardRoom, 200));
        ASSERT_NO_FATAL_FAILURE(TalkThroughThePrologue());
        ASSERT_NO_FATAL_FAILURE(BoardThePrologueCar(kTitleCardRoom));
        ASSERT_TRUE(TickUntilIn(kFirstLevelRoom, 900)) << "now in room " << Current();
    }
    // The player dies, and R plays the level again.
    void DieAndRestart()
    {
        ASSERT_NO_FATAL_FAILURE(PlayerHasControl());
        script::create(script::get(Player(), script::Builtin::x), script::get(Player(), script::Builtin::y),
                       ObjectId::objDeadBody);
        gml::instance_destroy(Player());
        ASSERT_TRUE(TickUntil([] { return Get(ObjectId::objGameController, VariableId::restart_ready) == 1; }, 300));
        TapKey(SDL_SCANCODE_R);
        Ticks(5);
    }
    // The pause menu's CONFIG: the fourth binding given the F key, Esc back
    // to the pause menu, and PLAY.
    void RebindAndPlay()
    {
        ASSERT_NO_FATAL_FAILURE(OpenThePauseMenu());
        ASSERT_NO_FATAL_FAILURE(ChoosePauseRow(kConfigRow));
        ASSERT_NE(First(ObjectId::objPauseControlsMenu), nullptr);
        for (int i = 0; i < 3; ++i) TapKey(SDL_SCANCODE_DOWN);
        TapKey(SDL_SCANCODE_RETURN);
        TapKey(SDL_SCANCODE_F);
        TapKey(SDL_SCANCODE_ESCAPE);
        ASSERT_NE(First(ObjectId::objPauseMenu), nullptr) << "the controls screen gives the pause menu back";
        ASSERT_TRUE(TickUntil([] { return Get(ObjectId::objPauseMenu, VariableId::open_delay) <= 0; }, 30));
        ASSERT_NO_FATAL_FAILURE(ChoosePauseRow(kPlayRow));
        ASSERT_TRUE(TickUntilIn(kFirstLevelRoom, 300));
    }
    // CONTINUE, the prologue's card opened on the level select, and Esc
    // twice back to the main menu.
    void OpenThePrologueCardAndGoBack()
    {
        ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(kContinueRow));
        ASSERT_TRUE(TickUntilIn(kLevelSelectRoom, 200));
        ASSERT_NE(First(ObjectId::objLevelSelect), nullptr);
        Ticks(30);
        for (int i = 0; i < 10 && Get(ObjectId::objLevelSelect, VariableId::selected_chapter) != 1; ++i)
            TapKey(SDL_SCANCODE_RIGHT);
        TapKey(SDL_SCANCODE_RETURN);
        ASSERT_EQ(Get(ObjectId::objLevelSelect, VariableId::select_state), 1) << "the card opens";
        Ticks(60);
        TapKey(SDL_SCANCODE_ESCAPE);
        Ticks(60);
        TapKey(SDL_SCANCODE_ESCAPE);
        ASSERT_NO_FATAL_FAILURE(InTheMainMenu(kDemoMenuRoom, 400));
    }
};

TEST_F(OptionsPageAfterEject, TheControlsPageIsDrawnAsAfterAFreshStart)
{
    ASSERT_NO_FATAL_FAILURE(StartOnTheStoreIntoTheMenu(kStore));
    std::vector<Page> fresh, after;
    ASSERT_NO_FATAL_FAILURE(ReadTheControlsPage(fresh));

    ASSERT_NO_FATAL_FAILURE(PlayThePrologueIntoTheLevel());
    for (int death = 0; death < kDeaths; ++death) ASSERT_NO_FATAL_FAILURE(DieAndRestart());
    ASSERT_NO_FATAL_FAILURE(RebindAndPlay());
    ASSERT_NO_FATAL_FAILURE(OpenThePauseMenu());
    ASSERT_NO_FATAL_FAILURE(ChoosePauseRow(kEjectRow));
    ASSERT_NO_FATAL_FAILURE(RestartIntoTheMenu(30)) << "EJECT restarts the game";
    ASSERT_NO_FATAL_FAILURE(OpenThePrologueCardAndGoBack());
    ASSERT_NO_FATAL_FAILURE(ReadTheControlsPage(after));

    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh[0].movement, "DIGITAL");
    EXPECT_EQ(fresh[0].controller, "ON");
    ASSERT_TRUE(fresh[0].sensitivity.has_value());
    EXPECT_NEAR(*fresh[0].sensitivity, 0.6, 1e-9);
    EXPECT_EQ(after, fresh) << "CONTROLLER lit, then MOUSE SENSITIVITY lit";
}

}  // namespace options_page_after_eject_test
