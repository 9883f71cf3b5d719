// A test play from the mask choice to its end, as a level maker plays it:
// behind the choice the level runs (the enemies walk their rounds, standing
// down); a level without enemies is cleared once the
// player has stepped out of the car and has control, and it ends when he
// walks into the car, back in the editor; a knocked-down gangster finished
// with Space scores as in a level.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "Software/Code/DemoTestPlay.h"
#include "engine/core/TxString.h"

namespace demo_test_play_clear_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

// The car's place in the walled room.
constexpr double kCarX = 320, kCarY = 256;
constexpr double kGang = 1, kMeleePatrol = 3;

class DemoTestPlayClear : public demoapp::DemoTestPlay {
protected:
    gml::GMLInstance* MakeTheLevel() { return StartAWalledLevel(kCarX, kCarY); }
    // A key held for the ticks, as a person holds it.
    void Hold(SDL_Scancode key, int ticks)
    {
        Input()->OnSdlKeyDown(key, 0);
        for (int i = 0; i < ticks; ++i) Tick();
        Input()->OnSdlKeyUp(key, 0);
        Tick();
    }
};

// Behind the mask choice the level runs, as in a story level: the patrols
// walk off their places, standing down (the car's hidden stand-in lies
// there), and the player who comes out of the car is untouched.
TEST_F(DemoTestPlayClear, TheLevelRunsBehindTheMaskChoiceAndItsEnemiesStandDown)
{
    gml::GMLInstance* editor = MakeTheLevel();
    ASSERT_NE(editor, nullptr);
    PlaceAnEnemy(editor, kGang, kMeleePatrol, 560, 400);
    PlaceAnEnemy(editor, kGang, kMeleePatrol, 600, 200);
    ASSERT_TRUE(PlayTheLevel(editor));
    std::vector<std::pair<double, double>> placed;
    for (gml::GMLInstance* enemy : Instances(ObjectId::objEnemyParent)) placed.emplace_back(X(enemy), Y(enemy));
    ASSERT_EQ(placed.size(), 2u);
    for (int i = 0; i < 180; ++i) {
        Tick();
        for (gml::GMLInstance* enemy : Instances(ObjectId::objEnemyParent))
            ASSERT_EQ(script::get(enemy, VariableId::alert_state), 0) << "an enemy alerted at step " << i;
    }
    ASSERT_TRUE(script::exists(ObjectId::objCharacterSelect));
    double walked = 0;
    const std::vector<gml::GMLInstance*> enemies = Instances(ObjectId::objEnemyParent);
    ASSERT_EQ(enemies.size(), 2u);
    for (size_t k = 0; k < enemies.size(); ++k)
        walked = std::max(walked, std::hypot(X(enemies[k]) - placed[k].first, Y(enemies[k]) - placed[k].second));
    EXPECT_GT(walked, 16) << "no enemy walked behind the choice";
    ASSERT_TRUE(ChooseTheMask());
    EXPECT_NE(PlayerInControl(), nullptr) << "the player was killed before he had control";
}

// A level without enemies: LEVEL CLEAR comes once the player has stepped out
// of the car with control, the play goes on while he stands beside it, and
// walking into the car from any side ends it in the editor.
TEST_F(DemoTestPlayClear, AClearedLevelEndsWhenThePlayerWalksIntoTheCarFromAnySide)
{
    struct Side {
        const char* name;
        double dx, dy;
        SDL_Scancode toward;
    };
    const Side sides[] = {{"above", 0, -64, SDL_SCANCODE_S},
                          {"below", 0, 64, SDL_SCANCODE_W},
                          {"left", -80, 0, SDL_SCANCODE_D},
                          {"right", 80, 0, SDL_SCANCODE_A}};
    ASSERT_NE(MakeTheLevel(), nullptr);
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        if (Current() != kEditorRoom) {
            GoTo(kEditorRoom);
            ASSERT_TRUE(TickUntil([] { return Current() == kEditorRoom; }, 10));
            Tick();
        }
        ASSERT_TRUE(PlayTheLevel(Editor()));
        const int32_t play = Current();
        ASSERT_TRUE(ChooseTheMask());
        for (int i = 0; i < 300 && InControl() == nullptr; ++i) {
            ASSERT_EQ(Current(), play) << "the play ended before the player had control";
            ASSERT_FALSE(script::exists(ObjectId::objLevelClearBanner)) << "cleared with the player in the car";
            Tick();
        }
        gml::GMLInstance* player = InControl();
        ASSERT_NE(player, nullptr) << "the player never had control";
        EXPECT_TRUE(TickUntil([] { return script::exists(ObjectId::objLevelClearBanner); }, 5)) << "LEVEL CLEAR";
        EXPECT_EQ(script::global_number(GlobalSlot::level_exit_open), 1);
        // Standing beside the car ends nothing.
        for (int i = 0; i < 60; ++i) Tick();
        ASSERT_EQ(Current(), play);
        gml::GMLInstance* car = script::first_instance(ObjectId::objArrivalCar);
        ASSERT_NE(car, nullptr);
        ASSERT_EQ(InControl(), player);
        Place(player, X(car) + side.dx, Y(car) + side.dy);
        Tick();
        Hold(side.toward, 40);
        EXPECT_TRUE(TickUntil([] { return Current() == kEditorRoom; }, 300)) << "the car did not take him away";
    }
}

// A gangster punched down and finished with Space: the character comes out
// of the punch, the finisher plays over the body, and the kill scores as in a
// level, its pop-up and the HUD's count showing the points.
TEST_F(DemoTestPlayClear, AGangsterFinishedWithSpaceScoresAsInALevel)
{
    gml::GMLInstance* editor = MakeTheLevel();
    ASSERT_NE(editor, nullptr);
    PlaceAnEnemy(editor, kGang, kMeleePatrol, 560, 400);
    ASSERT_TRUE(PlayTheLevel(editor));
    ASSERT_TRUE(ChooseTheMask());
    gml::GMLInstance* player = PlayerInControl();
    ASSERT_NE(player, nullptr);
    const double walking = script::get(player, Builtin::sprite_index);
    gml::GMLInstance* enemy = script::first_instance(ObjectId::objEnemyParent);
    ASSERT_NE(enemy, nullptr);
    Place(player, X(enemy), Y(enemy) + 10);
    Press(0);
    ASSERT_TRUE(TickUntil([] { return script::exists(ObjectId::objEnemyDowned); }, 10)) << "the punch knocks it down";
    EXPECT_TRUE(TickUntil(
        [&] { return InControl() != nullptr && script::get(InControl(), Builtin::sprite_index) == walking; }, 60))
        << "the punch does not end";
    gml::GMLInstance* body = script::first_instance(ObjectId::objEnemyDowned);
    ASSERT_NE(body, nullptr);
    Place(InControl(), X(body), Y(body));
    Tap(SDL_SCANCODE_SPACE);
    EXPECT_FALSE(script::exists(ObjectId::objEnemyDowned)) << "Space finishes the body";
    std::string popup;
    for (int i = 0; i < 400 && script::global_number(GlobalSlot::score_shown) < 1000; ++i) {
        if (i % 5 == 0) Press(0);  // the finisher's blows
        if (gml::GMLInstance* shown = script::first_instance(ObjectId::objComboScorePopup))
            if (const TxString* text = gml::value_text(script::slot(shown, VariableId::popup_text)))
                popup.assign(text->Data(), static_cast<size_t>(text->Length()));
        Tick();
    }
    EXPECT_EQ(popup, "1000pts");
    EXPECT_EQ(script::global_number(GlobalSlot::score), 1000);
    EXPECT_EQ(script::global_number(GlobalSlot::score_shown), 1000) << "the HUD's count";
    EXPECT_EQ(Instances(ObjectId::objEnemyCorpse).size(), 1u);
}

}  // namespace demo_test_play_clear_test
