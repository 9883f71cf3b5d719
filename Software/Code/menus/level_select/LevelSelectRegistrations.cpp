// The tables of menus/level_select/: the level select, its chapter cards,
// the leaderboard screen, the achievement
// notice and the achievement list.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/SurfaceRoomEnd.h"
#include "Software/Code/kit/menus/MenuBackdrop.h"
#include "Software/Code/menus/level_select/AchievementNamesDisplay.h"
#include "Software/Code/menus/level_select/AchievementsMenu.h"
#include "Software/Code/menus/level_select/ChapterCard.h"
#include "Software/Code/menus/level_select/LeaderboardScreen.h"
#include "Software/Code/menus/level_select/LevelSelect.h"
#include "Software/Code/kit/handlers/MenuEventForwarding.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// clang-format off
#define QWV2_CARD_EVENTS(card)                                                        \
    {card, gml::kEventCreate, 0, chapter_card_create},                                \
    {card, gml::kEventDraw, 0, chapter_card_draw},                                    \
    {card, gml::kEventKeyPress, kVkEnter, chapter_card_enter},                        \
    {card, gml::kEventKeyPress, kVkEscape, chapter_card_escape},                      \
    {card, gml::kEventKeyPress, kVkUp, chapter_card_scene_up},                        \
    {card, gml::kEventKeyPress, kVkDown, chapter_card_scene_down},                    \
    {card, gml::kEventKeyPress, kVkLeft, menu_forward_up},                          \
    {card, gml::kEventKeyPress, kVkA, menu_forward_up},                             \
    {card, gml::kEventKeyPress, kVkW, menu_forward_up},                             \
    {card, gml::kEventKeyPress, kVkRight, menu_forward_down},                       \
    {card, gml::kEventKeyPress, kVkD, menu_forward_down},                           \
    {card, gml::kEventKeyPress, kVkS, menu_forward_down},                           \
    {card, gml::kEventMouse, gml::kMousePressedAnywhere, menu_click_as_enter}

// Each row ties an object, an event kind and its sub-event (key, step phase, alarm number or mouse
// code) to a handler. The card macro gives both card objects the same thirteen rows, so a change
// there reaches both. On a card Left, A and W all mean up, and Right, D and S down, while the
// level select has its own Left and Right; one press can therefore reach both the screen and its
// cards. kEventKeyPress rows answer the press itself, kEventKeyboard rows a key being held, which
// is why the achievement list has Up and Down under both.
constexpr EventEntry kEvents[] = {
    QWV2_CARD_EVENTS(objChapterCard),
    QWV2_CARD_EVENTS(objSingleSceneCard),
    {objLevelSelect, gml::kEventCreate, 0, objLevelSelect_Create},
    {objLevelSelect, gml::kEventStep, gml::kStepNormal, objLevelSelect_Step},
    {objLevelSelect, gml::kEventDraw, 0, objLevelSelect_Draw},
    {objLevelSelect, gml::kEventOther, gml::kOtherRoomEnd, room_end_free_render_surface},
    {objLevelSelect, gml::kEventKeyPress, kVkEnter, objLevelSelect_KeyEnter},
    {objLevelSelect, gml::kEventKeyPress, kVkEscape, objLevelSelect_KeyEscape},
    {objLevelSelect, gml::kEventKeyPress, kVkSpace, objLevelSelect_KeySpace},
    {objLevelSelect, gml::kEventKeyPress, kVkLeft, objLevelSelect_KeyLeft},
    {objLevelSelect, gml::kEventKeyPress, kVkRight, objLevelSelect_KeyRight},
    {objLevelSelect, gml::kEventKeyPress, kVkA, menu_forward_a_left},
    {objLevelSelect, gml::kEventKeyPress, kVkD, menu_forward_d_right},
    {objLevelSelect, gml::kEventMouse, gml::kMousePressedAnywhere, menu_click_as_enter},
    {objLevelSelect, gml::kEventMouse, gml::kMousePressedAnywhere + kMbRight, objLevelSelect_RightPress},
    // The leaderboard screen.
    {objLeaderboardScreen, gml::kEventCreate, 0, objLeaderboardScreen_Create},
    {objLeaderboardScreen, gml::kEventStep, gml::kStepNormal, objLeaderboardScreen_Step},
    {objLeaderboardScreen, gml::kEventDraw, 0, objLeaderboardScreen_Draw},
    {objLeaderboardScreen, gml::kEventKeyPress, kVkControl, objLeaderboardScreen_KeyControl},
    {objLeaderboardScreen, gml::kEventKeyPress, kVkAlt, objLeaderboardScreen_KeyAlt},
    {objLeaderboardScreen, gml::kEventKeyPress, kVkEscape, objLeaderboardScreen_KeyEscape},
    {objLeaderboardScreen, gml::kEventKeyPress, kVkLeft, objLeaderboardScreen_KeyLeft},
    {objLeaderboardScreen, gml::kEventKeyPress, kVkRight, objLeaderboardScreen_KeyRight},
    {objLeaderboardScreen, gml::kEventKeyPress, kVkUp, objLeaderboardScreen_KeyUp},
    {objLeaderboardScreen, gml::kEventKeyPress, kVkDown, objLeaderboardScreen_KeyDown},
    // The notice of a newly held achievement.
    {objAchievementNamesDisplay, gml::kEventCreate, 0, objAchievementNamesDisplay_Create},
    {objAchievementNamesDisplay, gml::kEventStep, gml::kStepBegin, objAchievementNamesDisplay_BeginStep},
    {objAchievementNamesDisplay, gml::kEventStep, gml::kStepEnd, objAchievementNamesDisplay_EndStep},
    {objAchievementNamesDisplay, gml::kEventDraw, 0, objAchievementNamesDisplay_Draw},
    // The achievement list.
    {objAchievementsMenu, gml::kEventCreate, 0, objAchievementsMenu_Create},
    {objAchievementsMenu, gml::kEventStep, gml::kStepNormal, objAchievementsMenu_Step},
    {objAchievementsMenu, gml::kEventDraw, 0, objAchievementsMenu_Draw},
    {objAchievementsMenu, gml::kEventAlarm, 0, menu_scenery_alarm_near},
    {objAchievementsMenu, gml::kEventAlarm, 1, menu_scenery_alarm_mid},
    {objAchievementsMenu, gml::kEventAlarm, 2, menu_scenery_alarm_far},
    {objAchievementsMenu, gml::kEventAlarm, 3, menu_drifter_spawn},
    {objAchievementsMenu, gml::kEventKeyPress, kVkEscape, objAchievementsMenu_KeyEscape},
    {objAchievementsMenu, gml::kEventKeyPress, kVkUp, objAchievementsMenu_KeyUp},
    {objAchievementsMenu, gml::kEventKeyPress, kVkDown, objAchievementsMenu_KeyDown},
    {objAchievementsMenu, gml::kEventKeyboard, kVkUp, objAchievementsMenu_HeldUp},
    {objAchievementsMenu, gml::kEventKeyboard, kVkDown, objAchievementsMenu_HeldDown},
    {objAchievementsMenu, gml::kEventKeyboard, kVkS, menu_forward_held_down},
    {objAchievementsMenu, gml::kEventKeyboard, kVkW, menu_forward_held_up},
    {objAchievementsMenu, gml::kEventKeyPress, kVkS, menu_forward_down},
    {objAchievementsMenu, gml::kEventKeyPress, kVkW, menu_forward_up},
};
#undef QWV2_CARD_EVENTS

// clang-format on

}  // namespace

// Hands over the table under the name "level_select"; the three remaining tables of the subsystem
// are empty. A handler that has no row in kEvents is not registered from here, so a new event for
// one of these objects needs its row there as well as its function. kEvents is a constant at
// namespace scope and lives as long as the program, so the result may refer to it without a copy.
SubsystemTables level_select_registrations() { return {"level_select", kEvents, {}, {}, {}}; }

}  // namespace qwv2
