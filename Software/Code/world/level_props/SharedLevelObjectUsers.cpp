// Who uses the shared level-object handlers, by handler, as runs of object
// indexes: the shadowed draws of the props and of the doors, the still-pose
// creates and the opening-pose step of room 65. Every pair here is
// registered here only: a feature that builds another event of one of these
// objects registers that event in its own table.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/world/level_props/PlayerPoseStep.h"
#include "Software/Code/world/level_props/StillPoseCreates.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The prop shadowed draw.
constexpr ObjectRun kShadowedDraws[] = {
    {objPathBlockerA, objPathBlockerD},                        // 27-30
    {objSightBlocker, objSightBlocker},                        // 39
    {objDoorKnockTarget, objDoorKnockTarget},                  // 41
    {object_57, object_75},                                    // 57-75
    {objWallSecondary, object_88},                             // 84-88
    {object_90, object_91},                                    // 90-91
    {object_94, objTakeableWeapon},                            // 94-100
    {objKnockableProp, object_104},                            // 103-104
    {object_107, object_110},                                  // 107-110
    {object_112, object_123},                                  // 112-123
    {object_127, object_128},                                  // 127-128
    {object_131, objJitteredProp},                             // 131-135
    {object_139, object_140},                                  // 139-140
    {object_152, object_155},                                  // 152-155
    {object_194, object_194},                                  // 194
    {object_197, object_210},                                  // 197-210
    {object_212, object_220},                                  // 212-220
    {object_222, object_222},                                  // 222
    {object_224, object_227},                                  // 224-227
    {object_240, object_246},                                  // 240-246
    {object_248, object_249},                                  // 248-249
    {object_251, object_252},                                  // 251-252
    {object_254, object_265},                                  // 254-265
    {object_268, object_281},                                  // 268-281
    {object_283, object_284},                                  // 283-284
    {object_286, object_289},                                  // 286-289
    {object_293, object_297},                                  // 293-297
    {object_299, object_300},                                  // 299-300
    {object_306, object_306},                                  // 306
    {object_313, object_313},                                  // 313
    {object_317, object_318},                                  // 317-318
    {object_681, object_681},                                  // 681
    {object_684, object_692},                                  // 684-692
    {object_694, object_695},                                  // 694-695
    {object_699, object_701},                                  // 699-701
    {object_714, object_714},                                  // 714
    {objTenthSpeedLoopProp, objLoopingPropB},                  // 716-719
    {object_736, object_736},                                  // 736
    {object_752, object_761},                                  // 752-761
    {objCharredBody, objCharredBody},                          // 774
    {object_778, object_780},                                  // 778-780
    {objProximityDoor, object_783},                            // 782-783
    {object_785, object_785},                                  // 785
    {object_787, object_787},                                  // 787
    {objKnockablePropA, object_798},                           // 793-798
    {object_800, object_803},                                  // 800-803
    {object_805, object_809},                                  // 805-809
    {object_812, object_819},                                  // 812-819
    {object_826, object_829},                                  // 826-829
    {object_831, object_841},                                  // 831-841
    {object_844, object_845},                                  // 844-845
    {object_847, object_851},                                  // 847-851
    {object_853, object_853},                                  // 853
    {objUseSpotProp, object_858},                              // 856-858
    {object_862, object_862},                                  // 862
    {object_867, object_867},                                  // 867
    {object_884, object_898},                                  // 884-898
    {object_900, object_904},                                  // 900-904
    {object_906, object_909},                                  // 906-909
    {object_920, object_921},                                  // 920-921
    {object_923, object_924},                                  // 923-924
    {object_945, object_945},                                  // 945
    {object_947, object_947},                                  // 947
    {object_953, object_956},                                  // 953-956
    {object_958, object_962},                                  // 958-962
    {object_964, object_972},                                  // 964-972
    {object_979, object_985},                                  // 979-985
    {objProximityDoorSlow, objProximityDoorSlow},              // 988
    {object_992, objDoorPusher},                               // 992-997
    {object_1000, object_1005},                                // 1000-1005
    {object_1009, object_1011},                                // 1009-1011
    {object_1014, object_1015},                                // 1014-1015
    {object_1020, object_1020},                                // 1020
    {object_1028, object_1028},                                // 1028
    {object_1032, object_1032},                                // 1032
    {object_1034, objOccasionalAnimPropB},                     // 1034-1039
    {objSceneTalker, objSceneTalker},                          // 1041
    {objSpeakingProp, objTalkingSceneFigure},                  // 1046-1047
    {object_1076, object_1079},                                // 1076-1079
    {object_1081, object_1085},                                // 1081-1085
    {object_1087, objTiltedPropB},                             // 1087-1097
    {object_1104, objSceneDropOffCar},                         // 1104-1109
    {objRandomFrameProp, objRandomFrameProp},                  // 1118
    {object_1123, object_1123},                                // 1123
    {object_1125, objSpotDialogueCharacter},                   // 1125-1135
    {object_1137, object_1140},                                // 1137-1140
    {object_1142, object_1143},                                // 1142-1143
    {object_1150, object_1152},                                // 1150-1152
    {object_1154, object_1154},                                // 1154
    {object_1204, object_1206},                                // 1204-1206
    {object_1208, object_1210},                                // 1208-1210
    {object_1217, object_1220},                                // 1217-1220
    {objFoldingGateBase, objFoldingGateBase},                  // 1222
    {object_1224, object_1224},                                // 1224
    {objCrowdDispersalTalker, object_1239},                    // 1229-1239
    {object_1241, object_1257},                                // 1241-1257
    {object_1261, object_1262},                                // 1261-1262
    {objRandomFrameProp1275, object_1278},                     // 1275-1278
    {objClearedRoomTalker, objClearedRoomTalker},              // 1287
    {object_1293, object_1298},                                // 1293-1298
    {objFourFrameProp, objTalkSceneDirector},                  // 1306-1315
    {objApproachTalker, object_1319},                          // 1317-1319
    {object_1322, object_1326},                                // 1322-1326
    {object_1328, object_1328},                                // 1328
    {objWalkDownSceneDouble, objWalkDownSceneDouble},          // 1330
    {objWallEdgePiece, objExecutionTwoStageStrike},            // 1339-1340
    {objDoorPassableBlockerA, object_1346},                    // 1345-1346
    {objPusherSpawner, object_1378},                           // 1372-1378
    {object_1381, object_1387},                                // 1381-1387
    {object_1389, object_1391},                                // 1389-1391
    {objRammerStopTarget, objRammerStopTarget},                // 1398
    {object_1400, objFrameBelow4Prop},                         // 1400-1402
    {object_1404, object_1414},                                // 1404-1414
    {object_1418, objOverlaidProp1422},                        // 1418-1422
    {object_1424, object_1435},                                // 1424-1435
    {object_1439, object_1444},                                // 1439-1444
    {object_1446, object_1454},                                // 1446-1454
    {object_1456, object_1458},                                // 1456-1458
    {object_1466, objObjectiveCutscene},                       // 1466-1470
    {object_1475, object_1486},                                // 1475-1486
    {object_1490, object_1490},                                // 1490
    {object_1493, object_1497},                                // 1493-1497
    {object_1501, object_1501},                                // 1501
    {object_1504, object_1504},                                // 1504
    {objBreakableBarrierHorizontal, object_1513},              // 1511-1513
    {object_1515, objRandomFrameAngleProp},                    // 1515-1528
    {objShooterDriftProp, object_1544},                        // 1536-1544
    {object_1549, object_1553},                                // 1549-1553
    {object_1556, object_1557},                                // 1556-1557
    {object_1560, object_1567},                                // 1560-1567
    {objPausingLoopProp, objPausingLoopProp},                  // 1572
    {object_1574, object_1574},                                // 1574
    {objProximityProp, objProximityProp},                      // 1587
    {objSwapSceneActorC, objSwapSceneFigure},                  // 1591-1594
    {object_1599, objSceneSpeakerCameraHost},                  // 1599-1600
    {object_1604, object_1607},                                // 1604-1607
    {object_1609, objTriggerSceneFigureB},                     // 1609-1611
    {objTriggerSceneFigureC, objTriggerSceneFigureC},          // 1613
    {object_1616, object_1623},                                // 1616-1623
    {object_1629, object_1630},                                // 1629-1630
    {object_1632, objSceneIdleExtra},                          // 1632-1637
    {object_1643, object_1648},                                // 1643-1648
    {object_1650, object_1655},                                // 1650-1655
    {objOffsetFramePropBase, object_1668},                     // 1659-1668
    {object_1670, object_1678},                                // 1670-1678
    {object_1680, objFastLoopProp},                            // 1680-1684
    {object_1686, object_1688},                                // 1686-1688
    {object_1692, object_1692},                                // 1692
    {objProximityDoorB, objSceneAnimatedProp1696},             // 1695-1696
    {objPausingAnimProp, object_1711},                         // 1704-1711
    {objSlowAnimProp, objSlowRandomPhasePropA},                // 1713-1718
    {object_1721, object_1721},                                // 1721
    {object_1723, object_1723},                                // 1723
    {object_1728, object_1736},                                // 1728-1736
    {object_1741, objDelayedAnimProp},                         // 1741-1745
    {object_1761, object_1761},                                // 1761
    {object_1765, object_1769},                                // 1765-1769
    {object_1776, object_1776},                                // 1776
    {object_1778, object_1778},                                // 1778
    {object_1781, object_1790},                                // 1781-1790
    {objSceneOpeningDirector, objSceneOpeningDirector},        // 1804
    {object_1838, object_1838},                                // 1838
    {object_1840, object_1841},                                // 1840-1841
    {objPressSpot, objPressSpot},                              // 1847
    {object_1862, object_1867},                                // 1862-1867
    {object_1879, object_1879},                                // 1879
    {object_1887, object_1887},                                // 1887
    {object_1889, object_1891},                                // 1889-1891
    {object_1893, object_1897},                                // 1893-1897
    {object_1899, object_1901},                                // 1899-1901
    {object_1903, object_1904},                                // 1903-1904
    {object_1907, object_1907},                                // 1907
    {object_1909, object_1913},                                // 1909-1913
    {object_1923, object_1926},                                // 1923-1926
    {objSmallDevice, object_1932},                             // 1929-1932
    {objPlayerPoseSpot, objPlayerPoseSpot},                    // 1936
    {object_1940, object_1942},                                // 1940-1942
    {object_1946, objIdleAnimatedProp},                        // 1946-1948
    {object_1952, object_1955},                                // 1952-1955
    {object_1957, object_1957},                                // 1957
    {objTimedRiseSceneDouble, object_1966},                    // 1962-1966
    {objSceneBystanderTalker, objTwoFrameTiltPropB},           // 1968-1972
    {object_1977, object_1977},                                // 1977
    {objMirroredProp, object_1980},                            // 1979-1980
    {object_1982, object_1988},                                // 1982-1988
    {object_1990, objShovedProp},                              // 1990-1991
    {object_1993, object_1993},                                // 1993
    {object_1999, object_1999},                                // 1999
    {object_2001, object_2005},                                // 2001-2005
    {object_2012, object_2020},                                // 2012-2020
    {object_2023, object_2032},                                // 2023-2032
    {object_2041, object_2041},                                // 2041
    {object_2046, object_2046},                                // 2046
    {objBroadcastProp, objBroadcastProp},                      // 2052
    {object_2061, object_2063},                                // 2061-2063
    {object_2072, object_2076},                                // 2072-2076
    {objCharacterHandoverTalker, objCharacterHandoverTalker},  // 2092
    {object_2097, object_2097},                                // 2097
    {objSceneGunman2099, objSceneGunman2099},                  // 2099
    {objDoorPassableBlockerB, objDoorPassableBlockerB},        // 2103
    {object_2114, objRepeatingThrower},                        // 2114-2118
    {object_2120, objShortPauseAnimProp},                      // 2120-2125
    {objSideTalkPoint, object_2135},                           // 2130-2135
    {object_2137, objDoorPassableBlockerD},                    // 2137-2140
    {object_2149, object_2149},                                // 2149
    {object_2152, object_2154},                                // 2152-2154
    {object_2159, objSpunProp2163},                            // 2159-2163
    {object_2165, object_2166},                                // 2165-2166
    {object_2175, object_2175},                                // 2175
    {object_2177, objPuffingTalker},                           // 2177-2180
    {object_2187, objEighthSpeedAnimProp},                     // 2187-2197
    {objTumblingPiece, objTumblingPiece},                      // 2202
    {objSparkEmitter, object_2212},                            // 2206-2212
    {objSlowPausingProp, objSlowPausingProp},                  // 2227
    {objSceneExitGuard, objRandomSpriteProp},                  // 2230-2231
    {object_2233, object_2233},                                // 2233
    {objPlayerSecondaryShot, objPlayerSecondaryShot},          // 2237
    {object_2248, object_2249},                                // 2248-2249
    {object_2282, object_2283},                                // 2282-2283
    {objLongPauseAnimProp, objLongPauseAnimProp},              // 2285
    {object_2294, object_2294},                                // 2294
    {object_2304, object_2304},                                // 2304
    {object_2312, object_2316},                                // 2312-2316
    {object_2318, object_2322},                                // 2318-2322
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
    {object_97, object_98},                      // 97-98
    {object_104, object_104},                    // 104
    {object_201, object_201},                    // 201
    {object_203, object_203},                    // 203
    {object_205, object_205},                    // 205
    {object_209, object_210},                    // 209-210
    {object_212, object_212},                    // 212
    {object_216, object_224},                    // 216-224
    {objSceneTriggerProp, objSceneTriggerProp},  // 263
    {object_265, object_265},                    // 265
    {object_752, object_752},                    // 752
    {object_783, object_783},                    // 783
    {object_812, object_812},                    // 812
    {object_826, object_826},                    // 826
    {object_829, object_829},                    // 829
    {object_831, object_833},                    // 831-833
    {object_835, object_835},                    // 835
    {object_837, object_837},                    // 837
    {object_840, object_840},                    // 840
    {object_843, object_845},                    // 843-845
    {object_847, object_847},                    // 847
    {object_849, object_851},                    // 849-851
    {object_967, object_967},                    // 967
    {object_981, object_985},                    // 981-985
    {object_1028, object_1028},                  // 1028
    {object_1123, object_1123},                  // 1123
    {object_1278, object_1278},                  // 1278
    {object_1280, object_1280},                  // 1280
    {object_1373, object_1374},                  // 1373-1374
    {object_1381, object_1381},                  // 1381
    {object_1383, object_1383},                  // 1383
    {object_1616, object_1623},                  // 1616-1623
    {object_1660, object_1662},                  // 1660-1662
    {object_1667, object_1668},                  // 1667-1668
    {object_1670, object_1670},                  // 1670
    {object_1674, object_1677},                  // 1674-1677
    {object_1683, object_1683},                  // 1683
    {object_1721, object_1721},                  // 1721
    {object_1901, object_1901},                  // 1901
    {object_1940, object_1940},                  // 1940
    {object_1942, object_1942},                  // 1942
    {object_2097, object_2097},                  // 2097
};

// Still on a frame below 3.
constexpr ObjectRun kStillFrame3Creates[] = {
    {object_89, object_89},                      // 89
    {object_1297, object_1297},                  // 1297
    {objOffsetFramePropB, objOffsetFramePropB},  // 1669
    {object_1785, object_1785},                  // 1785
};

// Still on frame 0 or 1.
constexpr ObjectRun kStillFrame2Creates[] = {
    {object_94, object_94},    // 94
    {object_134, object_134},  // 134
    {object_269, object_269},  // 269
};

// Still, turned at random.
constexpr ObjectRun kStillAngleCreates[] = {
    {object_137, object_137},            // 137
    {object_139, object_139},            // 139
    {objBandOverlayA, objBandOverlayA},  // 799
    {object_867, object_867},            // 867
    {object_1087, object_1087},          // 1087
    {object_1296, object_1296},          // 1296
    {object_1424, object_1424},          // 1424
    {object_1456, object_1456},          // 1456
    {object_1567, object_1567},          // 1567
    {object_1602, object_1602},          // 1602
    {object_1958, object_1958},          // 1958
    {object_1975, object_1975},          // 1975
    {object_1993, object_1995},          // 1993-1995
    {object_1997, object_1998},          // 1997-1998
    {object_2095, object_2095},          // 2095
    {object_2150, object_2150},          // 2150
    {object_2274, object_2274},          // 2274
    {object_2280, object_2280},          // 2280
};

// The props of room 65 that carry the opening pose.
constexpr ObjectRun kPoseSteps[] = {
    {object_835, object_835},    // 835
    {object_981, object_985},    // 981-985
    {object_1028, object_1028},  // 1028
};

// Each row joins a run list to one event and the handler its objects share. An object may stand in
// several lists as long as the events differ: 835 gets its draw from run 831-841, its create from
// the frame-below-5 list and its step from the pose list. Two lists of the same event must not
// overlap, or one object would have two handlers for it. That holds now: door 129 sits in the gap
// between prop runs 127-128 and 131-135, and no object is in two of the four create lists. Check
// both sides of a gap before widening a run.
constexpr SharedHandlerUse kUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {kDoorShadowedDraws, gml::kEventDraw, 0, draw_door_shadowed_handler},
    {kStillFrame5Creates, gml::kEventCreate, 0, create_still_frame5_handler},
    {kStillFrame3Creates, gml::kEventCreate, 0, create_still_frame3_handler},
    {kStillFrame2Creates, gml::kEventCreate, 0, create_still_frame2_handler},
    {kStillAngleCreates, gml::kEventCreate, 0, create_still_random_angle_handler},
    {kPoseSteps, gml::kEventStep, gml::kStepNormal, player_pose_step_handler},
};

// The table is passed twice: as a template argument, where its entry count fixes the size of the
// result, and as the data to expand. The count has to be a constant expression, so kUses and the
// run lists it names must stay constexpr; a list filled at run time would not compile here.
// Nothing else needs changing when a run is added, since the size follows the table. Both ends of
// a run belong to it, as {objPathBlockerA, objPathBlockerD} for 27-30 shows, and a single object
// is written with the same name twice.
constexpr auto kEntries = shared_handler_entries<shared_handler_entry_count(kUses)>(kUses);

}  // namespace

// Hands over the expanded entries under a label, with the three remaining tables left empty
// because these objects contribute nothing but shared event handlers. A create entry does not
// bring the shadowed draw with it, since the lists are independent: 89 has a still create, yet the
// draw runs stop at 88 and resume at 90, and 221, 223, 843 and 1280 are left out of the draws in
// the same way. An object that needs both has to be put in both lists. kEntries lives at namespace
// scope, so it outlasts this call.
SubsystemTables level_props_shared_registrations() { return {"level_props shared", kEntries, {}, {}, {}}; }

}  // namespace qwv2
