// Test plays one after another in one editor session, as a user makes them:
// each Ctrl+P plays the level as the editor holds it at that moment, from
// its start: the mask choice, the player brought by the car, the enemies
// where their markers stand. Nothing of an earlier play comes back: not the
// player where he was left or lies dead, not the enemies of the level
// played before an edit or a load.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Software/Code/DemoTestPlay.h"
#include "Software/Code/characters/enemy_scripts/PlayerTouchDeath.h"
#include "Software/Code/editor/tools/EditorModes.h"
#include "Software/Code/editor/tools/LevelFileStore.h"
#include "Software/Code/state/files/TempSave.h"
#include "runekiln/lib/builtins/ListBuiltins.h"

namespace demo_test_play_again_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::ToIndex;
using qwv2::catalogue::VariableId;
using script::Builtin;

struct Point {
    double x, y;
};

class DemoTestPlayAgain : public demoapp::DemoTestPlay {
protected:
    // Where a point of the editor's room stands in the play room.
    static Point InPlay(Point editor)
    {
        return {editor.x - script::global_number(GlobalSlot::testplay_left) + 32,
                editor.y - script::global_number(GlobalSlot::testplay_top) + 32};
    }
    // The play room as it is entered: the mask choice is up, hidden
    // stand-ins hold the player's place at the car, and the enemies stand where their
    // markers do (each within a pixel of one), no more and no fewer.
    static void ExpectAFreshStart(const Point car, const std::vector<Point>& markers)
    {
        EXPECT_TRUE(script::exists(ObjectId::objCharacterSelect)) << "the mask choice";
        EXPECT_EQ(InControl(), nullptr) << "no player in control before the choice";
        const std::vector<gml::GMLInstance*> players = Instances(ObjectId::objPlayerParent);
        ASSERT_FALSE(players.empty());
        for (gml::GMLInstance* p : players) {
            EXPECT_EQ(script::get(p, Builtin::object_index), ToIndex(ObjectId::objDeadBody))
                << "the hidden stand-ins at the car, not a player left from an earlier play";
            EXPECT_NEAR(X(p), InPlay(car).x, 1);
            EXPECT_NEAR(Y(p), InPlay(car).y, 1);
        }
        const std::vector<gml::GMLInstance*> enemies = Instances(ObjectId::objEnemyParent);
        ASSERT_EQ(enemies.size(), markers.size());
        for (const Point& marker : markers) {
            const Point at = InPlay(marker);
            int found = 0;
            for (gml::GMLInstance* e : enemies)
                if (std::fabs(X(e) - at.x) <= 1 && std::fabs(Y(e) - at.y) <= 1) ++found;
            EXPECT_EQ(found, 1) << "an enemy where the marker at " << marker.x << ", " << marker.y << " stands";
        }
    }
    // After the choice the character comes out of the car and gets control
    // beside it.
    // Ctrl+P, with no checkpoint of an earlier play kept for this play's
    // restart key to load.
    bool PlayAgain(gml::GMLInstance* editor)
    {
        return PlayTheLevel(editor, [] { EXPECT_FALSE(tempsave_exists()) << "the last play's checkpoint"; });
    }
    // A list's entries, one text after another.
    static std::string Entries(double list)
    {
        std::string all;
        script::Value size;
        gml::ds_list_size(size.out(), script::Value(list));
        for (double i = 0; i < size.Number(); ++i) {
            script::Value entry;
            gml::ds_list_find_value(entry.out(), script::Value(list), script::Value(i));
            all += (gml::value_text(entry.get()) ? gml::value_text(entry.get())->ToStdString() : "?") + "\n";
        }
        return all;
    }
    gml::GMLInstance* ExpectThePlayerFromTheCar(const Point car)
    {
        EXPECT_TRUE(ChooseTheMask());
        gml::GMLInstance* player = PlayerInControl();
        EXPECT_NE(player, nullptr) << "the player gets control";
        if (player == nullptr) return nullptr;
        EXPECT_LT(std::hypot(X(player) - InPlay(car).x, Y(player) - InPlay(car).y), 64) << "beside the car";
        return player;
    }
};

// A level is played, the player is killed far from the car and the play is
// left with EJECT; an enemy is added and the level played again: it starts
// afresh with both enemies. Then another level is loaded and played: it
// starts afresh with that level's enemies.
TEST_F(DemoTestPlayAgain, EveryTestPlayStartsAfreshWithTheLevelAsEditedOrLoaded)
{
    const Point car{260, 200};
    gml::GMLInstance* editor = StartAWalledLevel(car.x, car.y);
    ASSERT_NE(editor, nullptr) << "the editor's room was entered";
    // The other level, saved: two enemies in the middle of the room.
    const std::vector<Point> otherEnemies{{400, 320}, {496, 320}};
    for (const Point& p : otherEnemies) PlaceAnEnemy(editor, 1, 3, p.x, p.y);
    level_save(editor, "OTHER");
    for (gml::GMLInstance* marker : Instances(ObjectId::objEditorEnemyMarker)) gml::instance_destroy(marker);
    // This level: one enemy in the far corner.
    std::vector<Point> enemies{{640, 448}};
    PlaceAnEnemy(editor, 1, 3, enemies[0].x, enemies[0].y);

    ASSERT_TRUE(PlayTheLevel(editor));
    ASSERT_NO_FATAL_FAILURE(ExpectAFreshStart(car, enemies));
    gml::GMLInstance* player = ExpectThePlayerFromTheCar(car);
    ASSERT_NE(player, nullptr);
    Place(player, InPlay({600, 300}).x, InPlay({600, 300}).y);
    kill_players_by_touch(Instances(ObjectId::objEnemyParent)[0]);
    for (int i = 0; i < 30; ++i) Tick();
    ASSERT_EQ(InControl(), nullptr) << "the player lies dead";
    editor = EjectToTheEditor();
    ASSERT_NE(editor, nullptr) << "EJECT goes back to the editor";

    enemies.push_back({640, 160});
    PlaceAnEnemy(editor, 1, 3, enemies[1].x, enemies[1].y);
    ASSERT_TRUE(PlayAgain(editor));
    ASSERT_NO_FATAL_FAILURE(ExpectAFreshStart(car, enemies)) << "the second play";
    player = ExpectThePlayerFromTheCar(car);
    ASSERT_NE(player, nullptr) << "alive, not the dead player of the first play";
    editor = EjectToTheEditor();
    ASSERT_NE(editor, nullptr);

    ASSERT_TRUE(level_load(editor, "OTHER"));
    ASSERT_TRUE(PlayAgain(editor));
    ASSERT_NO_FATAL_FAILURE(ExpectAFreshStart(car, otherEnemies)) << "the loaded level";
    EXPECT_NE(ExpectThePlayerFromTheCar(car), nullptr);
}

// EJECT goes back to the editor on the Level tab, as every entry of the
// editor's room starts, whichever tab was in use at Ctrl+P, with the Level
// tab's widgets alone; the Items tab's object browser, up when the room was
// left, frees its lists with the room.
TEST_F(DemoTestPlayAgain, EjectComesBackOnTheLevelTabWhicheverTabWasInUse)
{
    const Point car{260, 200};
    gml::GMLInstance* editor = StartAWalledLevel(car.x, car.y);
    ASSERT_NE(editor, nullptr) << "the editor's room was entered";
    const auto widgets = [] {
        std::vector<size_t> census;
        for (ObjectId kind : {ObjectId::objEditorReleaseButton, ObjectId::objEditorPressButton,
                              ObjectId::objEditorBrowserList, ObjectId::objEditorArrowButton})
            census.push_back(Instances(kind).size());
        return census;
    };
    constexpr double kLevelTab = 4;
    script::set(editor, VariableId::mode, kLevelTab);
    editor_select_mode(editor);
    const std::vector<size_t> levelTab = widgets();
    const struct {
        const char* name;
        double mode;
    } tabs[] = {{"Build", kBuildMode}, {"Items", 1}, {"Enemy", kEnemyMode}, {"Guns", 3}};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.name);
        script::set(editor, VariableId::mode, tab.mode);
        editor_select_mode(editor);
        ASSERT_TRUE(PlayAgain(editor));
        ASSERT_TRUE(ChooseTheMask());
        editor = EjectToTheEditor();
        ASSERT_NE(editor, nullptr) << "EJECT goes back to the editor";
        EXPECT_EQ(script::get(editor, VariableId::mode), kLevelTab) << "the tab the editor starts on";
        EXPECT_EQ(widgets(), levelTab) << "with the Level tab's widgets alone";
    }
}

}  // namespace demo_test_play_again_test
