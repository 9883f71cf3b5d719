// The scene doubles' tables: the doubles that stand in the player's place
// while a scene plays (objects 998, 1044, 1320, 1330, 1469, 1472, 1934, 1960,
// 1962, 2006, 2007, 2008, 2011, 2098 and 2289), the scene player figure 1750
// and the scripted kill 2101.
#include "Software/Code/base/Registration.h"
#include "Software/Code/characters/scene_doubles/CameraPinnedSceneDouble.h"
#include "Software/Code/characters/scene_doubles/ClickToRiseSceneDouble.h"
#include "Software/Code/characters/scene_doubles/DialogueIntroActor.h"
#include "Software/Code/characters/scene_doubles/FourLineSceneDouble.h"
#include "Software/Code/characters/scene_doubles/GetUpSceneDouble.h"
#include "Software/Code/characters/scene_doubles/GunmanSceneVictim.h"
#include "Software/Code/characters/scene_doubles/IdleSceneDouble.h"
#include "Software/Code/characters/scene_doubles/OneLineSceneDouble.h"
#include "Software/Code/characters/scene_doubles/SceneEndingDouble.h"
#include "Software/Code/characters/scene_doubles/ScenePlayerFigure.h"
#include "Software/Code/characters/scene_doubles/SceneStriker.h"
#include "Software/Code/characters/scene_doubles/ScriptedKillAnimation.h"
#include "Software/Code/characters/scene_doubles/SlideDownSceneDouble.h"
#include "Software/Code/characters/scene_doubles/StrikerSceneAnchor.h"
#include "Software/Code/characters/scene_doubles/TimedRiseSceneDouble.h"
#include "Software/Code/characters/scene_doubles/WalkDownSceneDouble.h"
#include "Software/Code/characters/scene_doubles/WalkInSceneDouble.h"
#include "Software/Code/kit/handlers/SelfDraw.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "runekiln/lib/script/ScriptKeys.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;
using namespace gml::script;

// Mouse events carry the button in their subtype, so the press-anywhere base and the button number
// are added to form one. An event with this subtype fires wherever the cursor is, not just over
// the instance, which lets a double react without being clicked itself. In the table below
// objSceneStriker is the one object that takes it, with the same handler as its left press, so a
// right press has to pass the same tests on the target and the shooter before the strike starts.
constexpr int32_t kGlobalRightPress = gml::kMousePressedAnywhere + kMbRight;
// Built like the right press, with the left button's number. Two objects in the table take it:
// objClickToRiseSceneDouble with a handler of its own, and objSceneStriker with the handler it
// uses for both buttons. If either row used a plain press subtype instead, clicks beside that
// object's sprite would no longer reach it.
constexpr int32_t kGlobalLeftPress = gml::kMousePressedAnywhere + kMbLeft;

// clang-format off
constexpr EventEntry kEvents[] = {

    // The scene doubles.
    {objClickToRiseSceneDouble, gml::kEventCreate, 0, objClickToRiseSceneDouble_Create},
    {objClickToRiseSceneDouble, gml::kEventOther, gml::kOtherAnimationEnd, objClickToRiseSceneDouble_AnimationEnd},
    {objClickToRiseSceneDouble, gml::kEventMouse, kGlobalLeftPress, objClickToRiseSceneDouble_GlobalLeftPress},
    {objSlideDownSceneDouble, gml::kEventCreate, 0, objSlideDownSceneDouble_Create},
    {objSlideDownSceneDouble, gml::kEventStep, gml::kStepNormal, objSlideDownSceneDouble_Step},
    {objTimedRiseSceneDouble, gml::kEventCreate, 0, objTimedRiseSceneDouble_Create},
    {objTimedRiseSceneDouble, gml::kEventStep, gml::kStepNormal, objTimedRiseSceneDouble_Step},
    {objDialogueIntroActor, gml::kEventCreate, 0, objDialogueIntroActor_Create},
    {objDialogueIntroActor, gml::kEventStep, gml::kStepNormal, objDialogueIntroActor_Step},
    {objWalkDownSceneDouble, gml::kEventCreate, 0, objWalkDownSceneDouble_Create},
    {objWalkDownSceneDouble, gml::kEventStep, gml::kStepNormal, objWalkDownSceneDouble_Step},
    {objWalkDownSceneDouble, gml::kEventAlarm, 0, objWalkDownSceneDouble_Alarm0},
    {objWalkDownSceneDouble, gml::kEventOther, gml::kOtherAnimationEnd, objWalkDownSceneDouble_AnimationEnd},
    {objGunmanSceneVictim, gml::kEventCreate, 0, objGunmanSceneVictim_Create},
    {objGunmanSceneVictim, gml::kEventStep, gml::kStepNormal, objGunmanSceneVictim_Step},
    {objStrikerSceneAnchor, gml::kEventCreate, 0, objStrikerSceneAnchor_Create},
    {objSceneStriker, gml::kEventCreate, 0, scene_prop_create},
    {objSceneStriker, gml::kEventStep, gml::kStepNormal, objSceneStriker_Step},
    {objSceneStriker, gml::kEventDraw, 0, draw_self_handler},
    {objSceneStriker, gml::kEventMouse, kGlobalLeftPress, objSceneStriker_Press},
    {objSceneStriker, gml::kEventMouse, kGlobalRightPress, objSceneStriker_Press},
    {objSceneStriker, gml::kEventOther, gml::kOtherAnimationEnd, objSceneStriker_AnimationEnd},
    {objSceneStriker, gml::kEventCollision, objEnemyBullet, objSceneStriker_BulletHit},
    {objOneLineSceneDouble, gml::kEventCreate, 0, objOneLineSceneDouble_Create},
    {objOneLineSceneDouble, gml::kEventStep, gml::kStepNormal, objOneLineSceneDouble_Step},
    {objFourLineSceneDouble, gml::kEventCreate, 0, objFourLineSceneDouble_Create},
    {objFourLineSceneDouble, gml::kEventStep, gml::kStepNormal, objFourLineSceneDouble_Step},
    {objSceneEndingDouble, gml::kEventCreate, 0, objSceneEndingDouble_Create},
    {objSceneEndingDouble, gml::kEventStep, gml::kStepNormal, objSceneEndingDouble_Step},
    {objWalkInSceneDouble, gml::kEventCreate, 0, objWalkInSceneDouble_Create},
    {objWalkInSceneDouble, gml::kEventStep, gml::kStepNormal, objWalkInSceneDouble_Step},
    {objWalkInSceneDouble, gml::kEventDraw, 0, objWalkInSceneDouble_Draw},
    {objWalkInSceneDouble, gml::kEventAlarm, 0, objWalkInSceneDouble_Alarm0},
    {objWalkInSceneDouble, gml::kEventAlarm, 1, objWalkInSceneDouble_Alarm1},
    {objGetUpSceneDouble, gml::kEventCreate, 0, objGetUpSceneDouble_Create},
    {objGetUpSceneDouble, gml::kEventStep, gml::kStepNormal, objGetUpSceneDouble_Step},
    {objIdleSceneDouble, gml::kEventCreate, 0, objIdleSceneDouble_Create},
    {objIdleSceneDouble, gml::kEventAlarm, 0, objIdleSceneDouble_Alarm0},
    {objCameraPinnedSceneDouble, gml::kEventStep, gml::kStepNormal, objCameraPinnedSceneDouble_Step},
    // The scene player figure and the scripted kill.
    {objScenePlayerFigure, gml::kEventCreate, 0, objScenePlayerFigure_Create},
    {objScriptedKillAnimation, gml::kEventStep, gml::kStepNormal, objScriptedKillAnimation_Step},
};
// clang-format on

}  // namespace

// Hands over the event table alone; the three empty braces leave the remaining tables empty. The
// values are matched by position, so their order must follow the members of SubsystemTables.
// kEvents has static storage and stays valid after the return. The rows are not a full set for
// every object: objCameraPinnedSceneDouble and objScriptedKillAnimation have just a step here, and
// their create, which stops the animation, comes from scene_doubles_shared_users_registrations.
// Both tables are therefore needed, and a pair of object and event belongs in just one of them.
SubsystemTables scene_doubles_registrations() { return {"scene_doubles", kEvents, {}, {}, {}}; }

}  // namespace qwv2
