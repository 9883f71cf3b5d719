// The level select subsystem's tables: the level select, its chapter cards,
// the menu fade overlay of its room, the achievement notice and the
// achievement list.
#include "Software/Code/app/Registration.h"
#include "Software/Code/level_select/AchievementNamesDisplay.h"
#include "Software/Code/level_select/AchievementsMenu.h"
#include "Software/Code/level_select/ChapterCard.h"
#include "Software/Code/level_select/LevelSelect.h"
#include "Software/Code/level_select/MenuFadeOverlay.h"
#include "Software/Code/options_pause/MenuBackdropSpawners.h"
#include "Software/Code/options_pause/MenuEventForwarding.h"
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

// Rows pair an object and an event with the handler to run; the third field narrows the event to a
// key, a step phase or an alarm number. The two card objects share one macro, so a change there
// reaches both. Key press rows fire once per press, while keyboard rows fire for as long as the
// key is held. The achievement list registers both kinds for up and down, with W and S forwarded
// in both forms, so a new key for scrolling needs a row of each. Its alarms 0 to 3 each drive one
// of the backdrop spawners.
constexpr EventEntry kEvents[] = {
    QWV2_CARD_EVENTS(objChapterCard),
    QWV2_CARD_EVENTS(objSingleSceneCard),
    {objLevelSelect, gml::kEventCreate, 0, objLevelSelect_Create},
    {objLevelSelect, gml::kEventStep, gml::kStepNormal, objLevelSelect_Step},
    {objLevelSelect, gml::kEventDraw, 0, objLevelSelect_Draw},
    {objLevelSelect, gml::kEventOther, gml::kOtherRoomEnd, objLevelSelect_RoomEnd},
    {objLevelSelect, gml::kEventKeyPress, kVkEnter, objLevelSelect_KeyEnter},
    {objLevelSelect, gml::kEventKeyPress, kVkEscape, objLevelSelect_KeyEscape},
    {objLevelSelect, gml::kEventKeyPress, kVkSpace, objLevelSelect_KeySpace},
    {objLevelSelect, gml::kEventKeyPress, kVkLeft, objLevelSelect_KeyLeft},
    {objLevelSelect, gml::kEventKeyPress, kVkRight, objLevelSelect_KeyRight},
    {objLevelSelect, gml::kEventKeyPress, kVkA, menu_forward_a_left},
    {objLevelSelect, gml::kEventKeyPress, kVkD, menu_forward_d_right},
    {objLevelSelect, gml::kEventMouse, gml::kMousePressedAnywhere, menu_click_as_enter},
    {objMenuFadeOverlay, gml::kEventCreate, 0, objMenuFadeOverlay_Create},
    {objMenuFadeOverlay, gml::kEventDraw, 0, objMenuFadeOverlay_Draw},
    // The notice of a newly held achievement.
    {objAchievementNamesDisplay, gml::kEventCreate, 0, objAchievementNamesDisplay_Create},
    {objAchievementNamesDisplay, gml::kEventStep, gml::kStepBegin, objAchievementNamesDisplay_BeginStep},
    {objAchievementNamesDisplay, gml::kEventStep, gml::kStepEnd, objAchievementNamesDisplay_EndStep},
    {objAchievementNamesDisplay, gml::kEventDraw, 0, objAchievementNamesDisplay_Draw},
    // The achievement list.
    {objAchievementsMenu, gml::kEventCreate, 0, objAchievementsMenu_Create},
    {objAchievementsMenu, gml::kEventStep, gml::kStepNormal, objAchievementsMenu_Step},
    {objAchievementsMenu, gml::kEventDraw, 0, objAchievementsMenu_Draw},
    {objAchievementsMenu, gml::kEventAlarm, 0, backdrop_spawn_fast},
    {objAchievementsMenu, gml::kEventAlarm, 1, backdrop_spawn_medium},
    {objAchievementsMenu, gml::kEventAlarm, 2, backdrop_spawn_slow},
    {objAchievementsMenu, gml::kEventAlarm, 3, backdrop_spawn_rightward},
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

// Only the event table is filled, and the other three are passed empty. The entries live in a
// namespace-level constant with static storage, so they outlast this call and may be referred to
// for as long as the program runs. A handler missing from that table is not registered by this
// subsystem, even if its header is included above.
SubsystemTables level_select_registrations() { return {"level_select", kEvents, {}, {}, {}}; }

}  // namespace qwv2
