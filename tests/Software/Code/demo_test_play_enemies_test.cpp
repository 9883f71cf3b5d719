// The enemies of a test-played level fight as a level's do: every kind of
// the editor's palette, placed inside a walled room, is there after the
// start, stays inside the walls, and falls to the player's shots with its
// points, and kills a player who comes within its reach.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "Software/Code/DemoTestPlay.h"
#include "Software/Code/editor/tools/EnemyPalette.h"

namespace demo_test_play_enemies_test {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;

// The car's place in the upper left corner of the walled room.
constexpr double kCarX = 260, kCarY = 200;
// Where an enemy is placed: the lower right, away from the car.
constexpr double kEnemyX = 600, kEnemyY = 420;

class DemoTestPlayEnemies : public demoapp::DemoTestPlay {
protected:
    gml::GMLInstance* StartTheLevel() { return StartAWalledLevel(kCarX, kCarY); }
    // The one enemy marker of the level set to the faction's kind, and the
    // level played up to the player's control; the enemy then, null when
    // the play got no player in control or had no enemy.
    gml::GMLInstance* PlayWithTheEnemy(double faction, double kind)
    {
        if (Current() != kEditorRoom) {
            GoTo(kEditorRoom);
            if (!TickUntil([] { return Current() == kEditorRoom; }, 10)) return nullptr;
            Tick();
        }
        gml::GMLInstance* editor = Editor();
        for (gml::GMLInstance* marker : Instances(ObjectId::objEditorEnemyMarker)) gml::instance_destroy(marker);
        PlaceAnEnemy(editor, faction, kind, kEnemyX, kEnemyY);
        if (!PlayTheLevel(editor) || !ChooseTheMask() || PlayerInControl() == nullptr) return nullptr;
        const std::vector<gml::GMLInstance*> enemies = Instances(ObjectId::objEnemyParent);
        return enemies.size() == 1 ? enemies[0] : nullptr;
    }
    // Each kind of each faction's row played once (a kind two rows share is
    // played once), traced by its faction, kind and object: play is given
    // the enemy after the start (null when there is none) and its object.
    template <class Play>
    void PlayEveryPaletteKind(Play play)
    {
        const auto factions = qwv2::editor::enemy_palette();
        std::set<int> played;
        for (size_t f = 0; f < factions.size(); ++f) {
            for (int kind = 0; kind < qwv2::editor::kEnemyKinds; ++kind) {
                const int object = factions[f].kinds[kind].object;
                if (!played.insert(object).second) continue;
                SCOPED_TRACE(std::string(factions[f].name) + " kind " + std::to_string(kind) + ", object " +
                             std::to_string(object));
                play(PlayWithTheEnemy(static_cast<double>(f), kind), object);
            }
        }
    }
    // Where the editor's room point lies in the play room (shifted by the
    // export's edges, as the loader places the level).
    static double PlayX(double x) { return x - script::global_number(GlobalSlot::testplay_left) + 32; }
    static double PlayY(double y) { return y - script::global_number(GlobalSlot::testplay_top) + 32; }
    // Inside the walls of the play room: within the room tool's pieces.
    static bool InsideTheWalls(gml::GMLInstance* enemy)
    {
        return X(enemy) > PlayX(kRoomLeft) && X(enemy) < PlayX(kRoomRight) && Y(enemy) > PlayY(kRoomTop) &&
               Y(enemy) < PlayY(kRoomBottom);
    }
    // The enemy in the middle of the walled room, clear of every wall that
    // would take its shots, and the player 40 pixels ahead of it along its
    // direction.
    static void PutInFrontOf(gml::GMLInstance* enemy, gml::GMLInstance* player)
    {
        Place(enemy, PlayX((kRoomLeft + kRoomRight) / 2), PlayY((kRoomTop + kRoomBottom) / 2));
        const double facing = script::get(enemy, Builtin::direction) * M_PI / 180;
        Place(player, X(enemy) + 40 * std::cos(facing), Y(enemy) - 40 * std::sin(facing));
    }
};

// Each kind of each faction's row (a kind two rows share is played once):
// after the start it stands inside the walls, and shots fired into it from
// beside it take it down, for points.
TEST_F(DemoTestPlayEnemies, EveryKindOfThePaletteIsThereAfterTheStartAndFallsToTheShotsForPoints)
{
    ASSERT_NE(StartTheLevel(), nullptr);
    PlayEveryPaletteKind([this](gml::GMLInstance* enemy, int object) {
        ASSERT_NE(enemy, nullptr) << "the placed enemy after the start";
        EXPECT_EQ(script::get(enemy, Builtin::object_index), object);
        // A while of its own: patrols turn at the walls, wanderers roam.
        for (int i = 0; i < 120 && script::exists(enemy->id); ++i) Tick();
        ASSERT_TRUE(script::exists(enemy->id));
        EXPECT_TRUE(InsideTheWalls(enemy)) << "at " << X(enemy) << ", " << Y(enemy);
        const double id = enemy->id;
        const double score = script::global_number(GlobalSlot::score);
        for (int shot = 0; shot < 12 && script::exists(id); ++shot) {
            gml::GMLInstance* target = script::instance_of(id);
            const double bullet = script::create(X(target) - 24, Y(target), ObjectId::objPlayerBullet);
            script::set_direction(bullet, 0);
            script::set_speed(bullet, 8);
            for (int i = 0; i < 8; ++i) Tick();
        }
        EXPECT_FALSE(script::exists(id)) << "twelve shots did not take it down";
        EXPECT_GT(script::global_number(GlobalSlot::score), score) << "no points";
    });
}

// Every kind of every faction's row (a kind two rows share is played
// once), each with the weapon its palette cell starts with, the static
// gunners among them: the player put in front of the enemy dies within a
// few seconds.
TEST_F(DemoTestPlayEnemies, TheArmedKindsKillAPlayerInTheirReach)
{
    ASSERT_NE(StartTheLevel(), nullptr);
    PlayEveryPaletteKind([this](gml::GMLInstance* enemy, int) {
        ASSERT_NE(enemy, nullptr);
        gml::GMLInstance* player = InControl();
        PutInFrontOf(enemy, player);
        const double id = player->id;
        EXPECT_TRUE(TickUntil([id] { return !script::exists(id); }, 300)) << "the player lives on";
        EXPECT_EQ(InControl(), nullptr);
    });
}

// A dog and two patrols (a bat and a gun) close to the car inside the
// walls; the mask is chosen three seconds after the card: every enemy stays
// inside the walls all the while, and the player who comes out of the car
// lives to get control.
TEST_F(DemoTestPlayEnemies, NoEnemyBesideTheCarKillsThePlayerBeforeHeHasControl)
{
    gml::GMLInstance* editor = StartTheLevel();
    ASSERT_NE(editor, nullptr);
    constexpr double kGang = 1, kGunPatrol = 1, kMeleePatrol = 3, kDog = 6;
    PlaceAnEnemy(editor, kGang, kDog, kCarX + 64, kCarY);
    PlaceAnEnemy(editor, kGang, kMeleePatrol, kCarX, kCarY + 64);
    PlaceAnEnemy(editor, kGang, kGunPatrol, kCarX + 96, kCarY + 96);
    ASSERT_TRUE(PlayTheLevel(editor));
    const auto allInside = [] {
        for (gml::GMLInstance* enemy : Instances(ObjectId::objEnemyParent))
            if (!InsideTheWalls(enemy)) return false;
        return true;
    };
    for (int i = 0; i < 180; ++i) {
        ASSERT_TRUE(allInside()) << "behind the mask choice, at step " << i;
        Tick();
    }
    ASSERT_TRUE(ChooseTheMask());
    gml::GMLInstance* player = nullptr;
    for (int i = 0; i < 600 && player == nullptr; ++i) {
        ASSERT_TRUE(allInside()) << "while the player comes out, at step " << i;
        Tick();
        player = InControl();
    }
    ASSERT_NE(player, nullptr) << "the player was killed before he had control";
    EXPECT_EQ(Instances(ObjectId::objEnemyParent).size(), 3u);
    Tick();
    EXPECT_EQ(Instances(ObjectId::objDeadBody).size(), 0u) << "the stand-in goes once he has control";
    // From then on the enemies fight: the player stays where he came out
    // and the dog beside him runs him down. The restart prompt comes, and R
    // plays the level again from the player's control beside the car.
    const double id = player->id;
    ASSERT_TRUE(TickUntil([id] { return !script::exists(id); }, 600));
    gml::GMLInstance* controller = script::first_instance(ObjectId::objGameController);
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(TickUntil([controller] { return script::get(controller, VariableId::restart_ready) == 1; }, 120))
        << "no PRESS R after the dog's kill";
    Tap(SDL_SCANCODE_R);
    EXPECT_NE(PlayerInControl(120), nullptr) << "R restarts the play";
}

// The hidden stand-in that holds the player's place until he has control
// is no death: from the mask choice until the player who walks out of the
// car has control the restart prompt stays down, and R, pressed all the
// while, restarts nothing.
TEST_F(DemoTestPlayEnemies, TheRestartPromptStaysDownWhileThePlayerComesOutOfTheCar)
{
    gml::GMLInstance* editor = StartTheLevel();
    ASSERT_NE(editor, nullptr);
    constexpr double kGang = 1, kMeleePatrol = 3;
    PlaceAnEnemy(editor, kGang, kMeleePatrol, kEnemyX, kEnemyY);
    ASSERT_TRUE(PlayTheLevel(editor));
    const int32_t playRoom = Current();
    ASSERT_TRUE(ChooseTheMask());
    gml::GMLInstance* controller = script::first_instance(ObjectId::objGameController);
    ASSERT_NE(controller, nullptr);
    for (int i = 0; i < 300 && InControl() == nullptr; ++i) {
        ASSERT_FALSE(script::exists(ObjectId::objCharacterSelect));
        Input()->OnSdlKeyDown(SDL_SCANCODE_R, 0);
        Tick();
        ASSERT_NE(script::get(controller, VariableId::restart_ready), 1) << "PRESS R at step " << i;
        Input()->OnSdlKeyUp(SDL_SCANCODE_R, 0);
        Tick();
        ASSERT_NE(script::get(controller, VariableId::restart_ready), 1) << "PRESS R at step " << i;
    }
    EXPECT_NE(InControl(), nullptr) << "the player came out of the car";
    EXPECT_EQ(Current(), playRoom) << "still the play";
}

}  // namespace demo_test_play_enemies_test
