// The doors props walls objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/DestroySelf.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/kit/handlers/StillPoseCreates.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The prop shadowed draw.
constexpr ObjectRun kShadowedDraws[] = {
    {object_67, object_67},                                // 67
    {objKnockableProp, objKnockableProp},                  // 103
    {object_123, object_123},                              // 123
    {objJitteredProp, objJitteredProp},                    // 135
    {object_152, object_155},                              // 152-155
    {objTiltedRandomFrameProp, objTiltedRandomFrameProp},  // 226
    {object_241, object_241},                              // 241
    {object_268, object_268},                              // 268
    {object_283, object_283},                              // 283
    {object_286, object_288},                              // 286-288
    {object_293, object_293},                              // 293
    {object_295, object_295},                              // 295
    {object_306, object_306},                              // 306
    {object_684, object_685},                              // 684-685
    {object_687, object_687},                              // 687
    {object_690, object_690},                              // 690
    {object_714, object_714},                              // 714
    {objTenthSpeedLoopProp, objTenthSpeedLoopProp},        // 716
    {objFastRandomPhaseProp, objFastRandomPhaseProp},      // 718
    {object_736, object_736},                              // 736
    {object_806, object_806},                              // 806
    {objRoomVariantProp, objRoomVariantProp},              // 813
    {objHalfSpeedAnimProp816, objHalfSpeedAnimProp816},    // 816
    {object_827, object_827},                              // 827
    {objQuarterSpeedLoopProp, objQuarterSpeedLoopProp},    // 834
    {object_1000, object_1000},                            // 1000
    {object_1002, object_1002},                            // 1002
    {object_1005, object_1005},                            // 1005
    {objOccasionalAnimPropB, objOccasionalAnimPropB},      // 1039
    {objSceneTalker, objSceneTalker},                      // 1041
    {objSpeakingProp, objSpeakingProp},                    // 1046
    {objIdleCycleProp, objDirectorSceneFigureB},           // 1105-1106
    {objDirectorSceneFigureD, objDirectorSceneFigureD},    // 1108
    {object_1129, object_1129},                            // 1129
    {object_1132, object_1132},                            // 1132
    {object_1219, object_1219},                            // 1219
    {objWallEdgePiece, objWallEdgePiece},                  // 1339
    {objRammerStopTarget, objRammerStopTarget},            // 1398
    {objPairedPropA, objPairedPropA},                      // 1441
    {objPairedPropB, objPairedPropB},                      // 1443
    {object_1446, object_1450},                            // 1446-1450
    {object_1452, object_1454},                            // 1452-1454
    {object_1457, object_1457},                            // 1457
    {object_1543, object_1543},                            // 1543
    {object_1560, object_1560},                            // 1560
    {object_1563, object_1563},                            // 1563
    {objTriggerSceneFigureA, objTriggerSceneFigureA},      // 1610
    {object_1647, object_1647},                            // 1647
    {objOffsetFramePropBase, objOffsetFramePropBase},      // 1659
    {object_1663, object_1666},                            // 1663-1666
    {object_1678, object_1678},                            // 1678
    {object_1682, object_1682},                            // 1682
    {object_1706, object_1707},                            // 1706-1707
    {objSlowAnimProp, objSlowRandomPhasePropB},            // 1713-1716
    {objSlowRandomPhasePropA, objSlowRandomPhasePropA},    // 1718
    {object_1729, object_1729},                            // 1729
    {objDelayedAnimProp, objDelayedAnimProp},              // 1745
    {object_1781, object_1783},                            // 1781-1783
    {object_1786, object_1787},                            // 1786-1787
    {object_1862, objIntermittentAnimProp},                // 1862-1863
    {objPuffingProp, objPuffingProp},                      // 1865
    {object_1887, object_1887},                            // 1887
    {object_1910, object_1910},                            // 1910
    {objMirroredProp, objMirroredProp},                    // 1979
    {object_2114, object_2114},                            // 2114
    {object_2116, object_2116},                            // 2116
    {object_2120, object_2120},                            // 2120
    {object_2124, objShortPauseAnimProp},                  // 2124-2125
    {object_2159, object_2159},                            // 2159
    {objSpunProp2163, objSpunProp2163},                    // 2163
    {object_2166, object_2166},                            // 2166
    {object_2187, object_2187},                            // 2187
    {object_2193, object_2193},                            // 2193
    {objEighthSpeedAnimProp, objEighthSpeedAnimProp},      // 2197
    {objRandomSpriteProp, objRandomSpriteProp},            // 2231
    {object_2249, object_2249},                            // 2249
};

// The door shadowed draw: the swinging doors.
constexpr ObjectRun kDoorShadowedDraws[] = {
    {objSwingDoorB, objSwingDoorA},                  // 25-26
    {objPlainSwingDoorC, objPlainSwingDoorC},        // 129
    {objSwingDoorAKind946, objSwingDoorAKind946},    // 946
    {objSwingDoorAKind952, objSwingDoorAKind952},    // 952
    {objSwingDoorBKind1068, objSwingDoorAKind1069},  // 1068-1069
    {objPlainSwingDoorA, objPlainSwingDoorB},        // 1202-1203
    {objOneWaySwingDoor, objOneWaySwingDoor},        // 1555
    {objSwingDoorBKind2102, objSwingDoorBKind2102},  // 2102
    {objSwingDoorAMirrored, objSwingDoorBMirrored},  // 2254-2255
};

// Still on a frame below 5.
constexpr ObjectRun kStillFrame5Creates[] = {
    {object_843, object_843},  // 843
};

// Still on a frame below 3.
constexpr ObjectRun kStillFrame3Creates[] = {
    {object_89, object_89},                      // 89
    {objOffsetFramePropB, objOffsetFramePropB},  // 1669
};

// Still, turned at random.
constexpr ObjectRun kStillAngleCreates[] = {
    {objBandOverlayA, objBandOverlayA},  // 799
    {object_1602, object_1602},          // 1602
    {object_1975, object_1975},          // 1975
    {object_1994, object_1995},          // 1994-1995
    {object_1997, object_1998},          // 1997-1998
    {object_2095, object_2095},          // 2095
    {object_2150, object_2150},          // 2150
};

// Still: create of the props that show one frame.
constexpr ObjectRun kStopAnimationCreates[] = {
    {objBaseFrameTopShadowProp, objBaseFrameTopShadowProp},  // 111
    {object_899, object_899},                                // 899
    {object_1098, object_1099},                              // 1098-1099
    {object_1121, object_1121},                              // 1121
    {objFramedParallaxPane, objFramedParallaxPane},          // 1124
    {objDoubleShadowedProp, objDoubleShadowedProp},          // 1240
    {objFaintBaseProp, objFaintBaseProp},                    // 1291
    {objTopFrameProp, objTranslucentTopProp},                // 1299-1300
    {objStillOverlaidProp, objStillOverlaidProp},            // 1327
    {objSolidObstacleAlt, objSolidObstacleAlt},              // 1505
    {objOffsetFrameProp, objOffsetFrameProp},                // 1658
    {object_1685, object_1685},                              // 1685
    {object_1712, object_1712},                              // 1712
    {object_1753, object_1755},                              // 1753-1755
    {object_1898, object_1898},                              // 1898
    {object_1905, object_1905},                              // 1905
    {objLayeredFrameProp1908, objLayeredFrameProp1908},      // 1908
    {object_1920, object_1922},                              // 1920-1922
    {object_1928, object_1928},                              // 1928
    {object_1945, object_1945},                              // 1945
    {objUnderlaidProp, objUnderlaidProp},                    // 1981
    {object_2156, object_2156},                              // 2156
    {object_2234, object_2234},                              // 2234
};

// Still again at the end of the animation: it plays once each time it is
// started.
constexpr ObjectRun kStopAnimationAtEnd[] = {
    {objOccasionalAnimPropB, objOccasionalAnimPropB},  // 1039
    {objOccasionalAnimPropA, objOccasionalAnimPropA},  // 1043
};

// Still on a random whole frame.
constexpr ObjectRun kRandomFrameCreates[] = {
    {objOverlaidProp, objOverlaidProp},  // 762
};

// Still, turned, on a random whole frame.
constexpr ObjectRun kRandomFrameAngleCreates[] = {
    {object_2151, object_2151},  // 2151
};

// Still on a frame below 5, turned.
constexpr ObjectRun kFrameBelow5AngleCreates[] = {
    {object_789, object_789},    // 789
    {object_1560, object_1560},  // 1560
    {object_1563, object_1563},  // 1563
};

// Still on a frame below 7, turned.
constexpr ObjectRun kFrameBelow7AngleCreates[] = {
    {object_703, object_703},  // 703
    {object_732, object_734},  // 732-734
    {object_740, object_740},  // 740
};

// Gone at the end of the animation.
constexpr ObjectRun kGoneAtAnimationEnd[] = {
    {objShotImpactEffect, objShotImpactEffect},  // 149
    {objGlintEffect, objGlintEffect},            // 821
};

// Each row ties one run table to an event, an event subtype and the handler its objects share. An
// object may stand in several tables as long as the event or subtype differs: 1560 takes its draw
// from kShadowedDraws and its create from kFrameBelow5AngleCreates, and 1039 has a draw row and an
// animation end row. No object stands in two rows with the same event and subtype, and a new run
// has to keep it so. Create and Draw use subtype 0, while the animation end rows sit under
// kEventOther and need kOtherAnimationEnd to say which event is meant.
constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {kDoorShadowedDraws, gml::kEventDraw, 0, draw_door_shadowed_handler},
    {kStillFrame5Creates, gml::kEventCreate, 0, create_still_frame5_handler},
    {kStillFrame3Creates, gml::kEventCreate, 0, create_still_frame3_handler},
    {kStillAngleCreates, gml::kEventCreate, 0, create_still_random_angle_handler},
    {kStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
    {kStopAnimationAtEnd, gml::kEventOther, gml::kOtherAnimationEnd, prop_stop_animation},
    {kRandomFrameCreates, gml::kEventCreate, 0, prop_freeze_random_frame},
    {kRandomFrameAngleCreates, gml::kEventCreate, 0, prop_freeze_random_frame_and_angle},
    {kFrameBelow5AngleCreates, gml::kEventCreate, 0, prop_freeze_frame_below_5_and_angle},
    {kFrameBelow7AngleCreates, gml::kEventCreate, 0, prop_freeze_frame_below_7_and_angle},
    {kGoneAtAnimationEnd, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
};

// The use table is passed twice, once inside the template argument to work out how many entries
// there are and once as the data to expand. The size therefore follows the tables, and adding a
// run or a row needs no count kept by hand. Runs include both ends and go by catalogue index, not
// by name: {objSwingDoorB, objSwingDoorA} is 25-26, with B first because its index is lower, and
// {objSlowAnimProp, objSlowRandomPhasePropB} takes in all of 1713-1716. Renumbering the catalogue
// changes which objects a run covers. kSharedUses must stay constexpr, since a template argument
// has to be known at compile time.
constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

// This is the one name here visible to other source files; the run tables, the use table and the
// entries sit in an unnamed namespace. It does no registering itself but hands back a description
// of the entries, so nothing takes effect until a caller uses the result. It changes no state, and
// calling it again gives the same description.
SubsystemTables doors_props_walls_shared_users_registrations()
{
    // kSharedEntries has static storage, so the returned tables may refer to it after this call
    // ends; a local array could not be used that way. Designated initializers must follow the
    // order in which the members are declared, so name stays ahead of events. Members not listed
    // here keep their defaults.
    return {.name = "doors_props_walls shared users", .events = kSharedEntries};
}

}  // namespace qwv2
