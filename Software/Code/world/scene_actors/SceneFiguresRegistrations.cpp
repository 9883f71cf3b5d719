// The scene actors' own tables: the opening scene of room 7 (its
// controller's create, step, draw and skip keys), the wounded crawlers, the
// swap talker, the enemy proxy walker, the talk animator, the scene sequence
// director, the path walker pair, the scene figure and the mouse tool.
#include "Software/Code/base/Registration.h"
#include "Software/Code/kit/handlers/AnimationSpeedHandlers.h"
#include "Software/Code/kit/handlers/BounceOffSolid.h"
#include "Software/Code/kit/handlers/DirectionShadowDraw.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/world/scene_actors/EnemyProxyWalker.h"
#include "Software/Code/world/scene_actors/MouseTool.h"
#include "Software/Code/world/scene_actors/OpeningSceneController.h"
#include "Software/Code/world/scene_actors/PathWalkerPair.h"
#include "Software/Code/world/scene_actors/SceneFigure.h"
#include "Software/Code/world/scene_actors/SceneSequenceDirector.h"
#include "Software/Code/world/scene_actors/SwapTalker.h"
#include "Software/Code/world/scene_actors/TalkAnimator.h"
#include "Software/Code/kit/handlers/WoundedCrawlers.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

constexpr EventEntry kEvents[] = {
    {objOpeningSceneController, gml::kEventCreate, 0, objOpeningSceneController_Create},
    {objOpeningSceneController, gml::kEventStep, gml::kStepNormal, objOpeningSceneController_Step},
    {objOpeningSceneController, gml::kEventDraw, 0, objOpeningSceneController_Draw},
    {objOpeningSceneController, gml::kEventKeyPress, gml::script::kVkEnter, objOpeningSceneController_Skip},
    {objOpeningSceneController, gml::kEventKeyPress, gml::script::kVkEscape, objOpeningSceneController_Skip},
    {objOpeningSceneController, gml::kEventKeyPress, gml::script::kVkSpace, objOpeningSceneController_Skip},
    {objOpeningSceneController, gml::kEventMouse, gml::kMousePressedAnywhere, objOpeningSceneController_Skip},
    // The wounded crawlers: the shot bystander and the finishable crawler;
    // the sliding body bleeds through the same burst.
    {objShotCrawler, gml::kEventCreate, 0, objShotCrawler_Create},
    {objShotCrawler, gml::kEventStep, gml::kStepNormal, objShotCrawler_Step},
    {objShotCrawler, gml::kEventAlarm, 0, bleed_burst},
    {objShotCrawler, gml::kEventKeyPress, gml::script::kVkSpace, objShotCrawler_KeyPressSpace},
    {objShotCrawler, gml::kEventAlarm, 1, animate_015},
    {objFinishableCrawler, gml::kEventCreate, 0, objFinishableCrawler_Create},
    {objFinishableCrawler, gml::kEventStep, gml::kStepNormal, objFinishableCrawler_Step},
    {objFinishableCrawler, gml::kEventKeyPress, gml::script::kVkSpace, objFinishableCrawler_KeyPressSpace},
    {objFinishableCrawler, gml::kEventDraw, 0, shadow_by_direction_draw},
    // The swap talker (its draw is the shadowed one, its animation end the
    // static props' stop).
    {objSwapTalker, gml::kEventCreate, 0, swap_talker::swap_talker_create},
    {objSwapTalker, gml::kEventAlarm, 0, swap_talker::swap_talker_idle_alarm},
    {objSwapTalker, gml::kEventStep, gml::kStepNormal, swap_talker::swap_talker_step},
    {objSwapTalker, gml::kEventDraw, 0, draw_self_shadowed_handler},
    // The enemy proxy walker (its wall contact is the scene effects' bounce).
    {objSelfCollidingProp, gml::kEventCreate, 0, proxy_walker::proxy_walker_create},
    {objSelfCollidingProp, gml::kEventStep, gml::kStepNormal, proxy_walker::proxy_walker_step},
    {objSelfCollidingProp, gml::kEventDraw, 0, proxy_walker::proxy_walker_draw},
    {objSelfCollidingProp, gml::kEventCollision, objSelfCollidingProp, proxy_walker::proxy_walker_bump},
    {objSelfCollidingProp, gml::kEventCollision, objWall, bounce_off_solid},
    // The talk animator (its draw is the shadowed one).
    {objTalkAnimator, gml::kEventCreate, 0, talk_animator::talk_animator_create},
    {objTalkAnimator, gml::kEventStep, gml::kStepNormal, talk_animator::talk_animator_step},
    {objTalkAnimator, gml::kEventMouse, gml::kMousePressedAnywhere, talk_animator::talk_animator_left_press},
    {objTalkAnimator, gml::kEventDraw, 0, draw_self_shadowed_handler},
    // The scene sequence director.
    {objSceneSequenceDirector, gml::kEventCreate, 0, scene_director::scene_director_create},
    {objSceneSequenceDirector, gml::kEventStep, gml::kStepNormal, scene_director::scene_director_step},
    // The path walker pair: the partner's walk and the legged draw of both
    // (the lead's create and step are the story characters').
    {objPathWalkerPartner, gml::kEventCreate, 0, path_walker::path_walker_create},
    {objPathWalkerPartner, gml::kEventStep, gml::kStepNormal, path_walker::path_walker_step},
    {objPathWalkerPartner, gml::kEventDraw, 0, path_walker::legged_walker_draw},
    {objSceneCallerLead, gml::kEventDraw, 0, path_walker::legged_walker_draw},
    // The scene figure.
    {objSceneFigure, gml::kEventCreate, 0, scene_figure::scene_figure_create},
    // The mouse tool.
    {objMouseTool, gml::kEventCreate, 0, mouse_tool::mouse_tool_create},
    {objMouseTool, gml::kEventDraw, 0, mouse_tool::mouse_tool_draw},
    {objMouseTool, gml::kEventMouse, gml::kMousePressedAnywhere + gml::script::kMbRight,
     mouse_tool::mouse_tool_right_press},
    {objMouseTool, gml::kEventMouse, gml::kMouseReleasedAnywhere, mouse_tool::mouse_tool_left_release},
};

}  // namespace

SubsystemTables scene_actors_figures_registrations() { return {"scene_actors figures", kEvents, {}, {}, {}}; }

}  // namespace qwv2
