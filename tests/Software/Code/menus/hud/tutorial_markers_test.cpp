// The tutorial markers of each room: which frame of the arrow goes where for
// each set of objects, with the bob at its full one pixel (global wave 0);
// room 8's interact target drawn turned; room 15 without its opening actor;
// and no marker in any other room.
#include <functional>
#include <vector>

#include "TutorialWorld.h"
#include "Software/Code/menus/hud/TutorialMarkers.h"

namespace tutorial_markers_test {

using namespace hudtest;
namespace script = gml::script;
using qwv2::hud::TutorialMarker;

class TutorialMarkers : public TutorialWorld {};

TEST_F(TutorialMarkers, EachRoomMarksWhatIsToBeDealtWithNext)
{
    // One scenario: the place callback builds the objects after the room has been entered, and the
    // markers are the full expected list in the order the function returns them. An empty list
    // therefore asserts that nothing at all is marked.
    struct Case {
        const char* what;
        int32_t room;
        std::function<void()> place;
        std::vector<TutorialMarker> markers;
    };
    const auto room2 = ToIndex(RoomId::room_2), room8 = ToIndex(RoomId::room_8);
    const auto room14 = ToIndex(RoomId::rmCharacterChoiceA), room329 = ToIndex(RoomId::rmCharacterChoiceB);
    const auto room15 = ToIndex(RoomId::rmFirstLevelEntryRoom);
    // Returns a callback rather than placing the card at once, because the loop must enter the
    // room first. The active value is captured by copy, since the parameter is gone by the time
    // the callback runs. The card stands at (50, 50), so its expected marker at (75, 50) is 25
    // pixels to the right.
    auto card = [](double active) {
        return [active] { script::set(Place(ObjectId::objClimaxScene, 50, 50), VariableId::trigger_mode, active); };
    };
    // Offsets go with the object marked, not with the arrow's frame. Frame 1 is expected 17 pixels
    // below the weapon (100 to 117), 25 below the practice target (200 to 225) and 23 above the
    // knocked-down enemy (300 to 277).
    const Case cases[] = {
        {"room 2: the practice enemy, above it",
         room2,
         [] {
             Place(ObjectId::objPlayerWithUseKey, 10, 10);
             Place(ObjectId::objPracticeEnemy, 200, 100);
             // The weapon is present as well, yet the expected list has one entry: while the
             // practice enemy stands, the weapon gets no marker. The next case shows the same
             // precedence for the knocked-down variant.
             Place(ObjectId::objPracticeWeapon, 400, 100);
         },
         {{3, 200, 77, false}}},
        {"room 2: the knocked-down variant, to its right",
         room2,
         [] {
             Place(ObjectId::objPlayerWithUseKey, 10, 10);
             Place(ObjectId::objEnemyDownedVariant, 200, 100);
             Place(ObjectId::objPracticeWeapon, 400, 100);
         },
         {{2, 225, 100, false}}},
        {"room 2: both gone, the weapon below",
         room2,
         [] {
             Place(ObjectId::objPlayerWithUseKey, 10, 10);
             Place(ObjectId::objPracticeWeapon, 400, 100);
         },
         {{1, 400, 117, false}}},
        {"room 2: one corpse marks no enemy",
         room2,
         [] {
             // With one corpse the enemy at 700 stays unmarked, and with two in the next case it
             // is marked, which pins the threshold between them.
             Place(ObjectId::objEnemyCorpse, 5, 5);
             Place(ObjectId::objEnemyParent, 700, 100);
         },
         {}},
        {"room 2: two corpses mark every enemy and every knocked-down one",
         room2,
         [] {
             Place(ObjectId::objEnemyCorpse, 5, 5);
             Place(ObjectId::objEnemyCorpse, 6, 5);
             // Two enemies and a knocked-down one give three markers. The comparison is by index,
             // so enemies must come before knocked-down ones, and the two enemies in the order
             // they were placed.
             Place(ObjectId::objEnemyParent, 700, 100);
             Place(ObjectId::objEnemyParent, 800, 100);
             Place(ObjectId::objEnemyDowned, 300, 300);
         },
         {{3, 700, 77, false}, {3, 800, 77, false}, {1, 300, 277, false}}},
        {"room 8: the interact target, turned",
         room8,
         [] { Place(ObjectId::objInteractTarget, 300, 300); },
         {{3, 300, 277, true}}},
        {"room 8: no interact marker while a scene player character exists",
         room8,
         [] {
             // The practice target is placed too and also stays unmarked, so the scene player
             // character does not make the function fall through to the next rule of the room.
             Place(ObjectId::objInteractTarget, 300, 300);
             Place(ObjectId::objScenePlayerCharacter, 0, 0);
             Place(ObjectId::objPracticeTarget, 300, 200);
         },
         {}},
        {"room 8: the practice target once the interact target is gone",
         room8,
         [] { Place(ObjectId::objPracticeTarget, 300, 200); },
         {{1, 300, 225, false}}},
        {"room 8: the second spawner once no enemy is left",
         room8,
         [] { Place(ObjectId::objScriptedSpawnerB, 500, 500); },
         {{3, 500, 477, false}}},
        {"room 14: the act card while not active", room14, card(0), {{2, 75, 50, false}}},
        {"room 329: the act card while not active", room329, card(0), {{2, 75, 50, false}}},
        {"room 14: an active act card", room14, card(1), {}},
        {"room 15: the opening actor while no dialogue runs",
         room15,
         [] { Place(ObjectId::objSceneOpeningActor, 100, 100); },
         {{2, 136, 100, false}}},
        {"room 15: a dialogue running",
         room15,
         [] {
             Place(ObjectId::objSceneOpeningActor, 100, 100);
             Place(ObjectId::objDialogueController, 0, 0);
         },
         {}},
        {"room 15 without an opening actor", room15, [] {}, {}},
        {"another room",
         room2 + 1,
         [] {
             // These three objects would get markers in rooms 2, 8 and 15. Here they must give
             // none, which shows that the room is checked before the objects.
             Place(ObjectId::objPracticeEnemy, 200, 100);
             Place(ObjectId::objInteractTarget, 300, 300);
             Place(ObjectId::objSceneOpeningActor, 100, 100);
         },
         {}},
    };
    // At wave 0 the bob adds its whole pixel downward, so the expected heights include it: an
    // enemy at y 100 has its arrow centred on 76 and drawn at 77.
    Set(GlobalSlot::wave, 0);
    const ObjectId placed[] = {
        ObjectId::objPlayerWithUseKey,   ObjectId::objPracticeEnemy,  ObjectId::objPracticeWeapon,
        ObjectId::objEnemyDownedVariant, ObjectId::objEnemyCorpse,    ObjectId::objEnemyParent,
        ObjectId::objEnemyDowned,        ObjectId::objInteractTarget, ObjectId::objScenePlayerCharacter,
        ObjectId::objScriptedSpawnerB,   ObjectId::objClimaxScene,    ObjectId::objSceneOpeningActor,
        ObjectId::objDialogueController};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterRoom(c.room);
        c.place();
        const std::vector<TutorialMarker> got = qwv2::hud::tutorial_markers();
        // An assertion that stops the test, because the loop below indexes both lists by the size
        // of the first and would read past the end of a shorter expected list.
        ASSERT_EQ(got.size(), c.markers.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].frame, c.markers[i].frame) << "marker " << i;
            EXPECT_NEAR(got[i].x, c.markers[i].x, 1e-9) << "marker " << i;
            EXPECT_NEAR(got[i].y, c.markers[i].y, 1e-9) << "marker " << i;
            EXPECT_EQ(got[i].turned, c.markers[i].turned) << "marker " << i;
        }
        // Several cases use the same room one after another, so leftovers would change the next
        // result: a practice enemy surviving from the first case would outrank the weapon in the
        // third.
        for (ObjectId object : placed) DestroyAll(object);
    }
}

TEST_F(TutorialMarkers, TheBobMovesByUpToAPixelWithAPeriodOf45Frames)
{
    // No room is entered here, so the test relies on the fixture starting in a room where the
    // practice enemy is marked.
    Place(ObjectId::objPracticeEnemy, 200, 100);
    struct Case {
        double wave, y;
    };
    // Waves 0 and 45 are a full period apart and give the same height. Half a period, 22.5, gives
    // the other extreme: 75 against 77, one pixel either side of 76.
    const Case cases[] = {{0, 77}, {45, 77}, {22.5, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        Set(GlobalSlot::wave, c.wave);
        const std::vector<TutorialMarker> got = qwv2::hud::tutorial_markers();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_NEAR(got[0].y, c.y, 1e-6);
    }
}

}  // namespace tutorial_markers_test
