// The static props objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/DestroySelf.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/world/static_props/SingleObjectPropCreates.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The prop shadowed draw.
constexpr ObjectRun kShadowedDraws[] = {
    {object_58, object_59},                                // 58-59
    {object_71, object_74},                                // 71-74
    {object_87, object_88},                                // 87-88
    {object_90, object_91},                                // 90-91
    {object_95, object_96},                                // 95-96
    {object_112, object_112},                              // 112
    {object_118, object_118},                              // 118
    {object_127, object_128},                              // 127-128
    {object_131, object_131},                              // 131
    {object_133, object_133},                              // 133
    {object_140, object_140},                              // 140
    {object_194, object_194},                              // 194
    {object_197, object_198},                              // 197-198
    {object_200, object_200},                              // 200
    {object_202, object_202},                              // 202
    {object_204, object_204},                              // 204
    {object_206, objPresetFrameProp},                      // 206-208
    {object_213, object_214},                              // 213-214
    {object_225, object_225},                              // 225
    {object_227, object_227},                              // 227
    {object_240, object_240},                              // 240
    {object_242, object_246},                              // 242-246
    {object_248, object_249},                              // 248-249
    {object_251, object_252},                              // 251-252
    {object_254, object_259},                              // 254-259
    {object_261, object_261},                              // 261
    {object_264, object_264},                              // 264
    {object_271, object_271},                              // 271
    {object_274, object_278},                              // 274-278
    {object_280, object_281},                              // 280-281
    {object_284, object_284},                              // 284
    {object_289, object_289},                              // 289
    {object_297, object_297},                              // 297
    {object_318, object_318},                              // 318
    {object_717, object_717},                              // 717
    {object_753, object_761},                              // 753-761
    {object_779, object_780},                              // 779-780
    {object_785, object_785},                              // 785
    {object_787, object_787},                              // 787
    {object_798, object_798},                              // 798
    {object_800, object_803},                              // 800-803
    {object_805, object_805},                              // 805
    {object_807, object_809},                              // 807-809
    {object_814, object_815},                              // 814-815
    {object_817, object_817},                              // 817
    {object_819, object_819},                              // 819
    {object_836, object_836},                              // 836
    {object_838, object_839},                              // 838-839
    {object_841, object_841},                              // 841
    {object_848, object_848},                              // 848
    {object_853, object_853},                              // 853
    {objUseSpotProp, objUseSpotProp},                      // 856
    {object_884, object_896},                              // 884-896
    {object_900, object_904},                              // 900-904
    {object_907, object_907},                              // 907
    {object_909, object_909},                              // 909
    {object_921, object_921},                              // 921
    {object_945, object_945},                              // 945
    {object_947, object_947},                              // 947
    {object_953, objPresetFramePropB},                     // 953-955
    {object_960, object_962},                              // 960-962
    {object_964, object_966},                              // 964-966
    {object_968, object_971},                              // 968-971
    {object_979, object_980},                              // 979-980
    {object_1001, object_1001},                            // 1001
    {object_1003, object_1004},                            // 1003-1004
    {object_1009, object_1011},                            // 1009-1011
    {object_1014, object_1015},                            // 1014-1015
    {object_1020, object_1020},                            // 1020
    {object_1034, object_1038},                            // 1034-1038
    {object_1076, object_1079},                            // 1076-1079
    {object_1081, object_1085},                            // 1081-1085
    {object_1088, objTiltedPropB},                         // 1088-1097
    {object_1104, object_1104},                            // 1104
    {object_1125, object_1128},                            // 1125-1128
    {object_1130, object_1131},                            // 1130-1131
    {object_1133, object_1134},                            // 1133-1134
    {object_1137, object_1140},                            // 1137-1140
    {object_1142, object_1143},                            // 1142-1143
    {object_1150, object_1152},                            // 1150-1152
    {object_1154, object_1154},                            // 1154
    {object_1204, object_1204},                            // 1204
    {object_1206, object_1206},                            // 1206
    {object_1208, object_1210},                            // 1208-1210
    {object_1218, object_1218},                            // 1218
    {object_1220, object_1220},                            // 1220
    {objFoldingGateBase, objFoldingGateBase},              // 1222
    {object_1224, object_1224},                            // 1224
    {object_1230, object_1239},                            // 1230-1239
    {object_1241, object_1243},                            // 1241-1243
    {object_1246, object_1257},                            // 1246-1257
    {object_1261, object_1262},                            // 1261-1262
    {objRandomFrameProp1275, object_1277},                 // 1275-1277
    {object_1293, object_1295},                            // 1293-1295
    {object_1298, object_1298},                            // 1298
    {object_1308, object_1308},                            // 1308
    {objApproachTalker, object_1319},                      // 1317-1319
    {object_1323, object_1326},                            // 1323-1326
    {object_1346, object_1346},                            // 1346
    {object_1376, object_1378},                            // 1376-1378
    {object_1382, object_1382},                            // 1382
    {object_1384, object_1387},                            // 1384-1387
    {object_1389, object_1391},                            // 1389-1391
    {object_1400, objFrameBelow4Prop},                     // 1400-1402
    {object_1404, object_1410},                            // 1404-1410
    {object_1414, object_1414},                            // 1414
    {objOverlaidProp1422, objOverlaidProp1422},            // 1422
    {object_1434, object_1435},                            // 1434-1435
    {object_1439, objPairedPartA},                         // 1439-1440
    {objPairedPartB, objPairedPartB},                      // 1442
    {object_1444, object_1444},                            // 1444
    {object_1451, object_1451},                            // 1451
    {object_1458, object_1458},                            // 1458
    {object_1476, object_1486},                            // 1476-1486
    {object_1490, object_1490},                            // 1490
    {object_1493, object_1496},                            // 1493-1496
    {object_1501, object_1501},                            // 1501
    {object_1504, object_1504},                            // 1504
    {object_1513, object_1513},                            // 1513
    {object_1515, object_1518},                            // 1515-1518
    {object_1520, objRandomFrameAngleProp},                // 1520-1528
    {objShooterDriftProp, object_1542},                    // 1536-1542
    {object_1544, object_1544},                            // 1544
    {object_1549, object_1553},                            // 1549-1553
    {object_1556, object_1557},                            // 1556-1557
    {object_1562, object_1562},                            // 1562
    {object_1564, objSceneAnimatedProp1565},               // 1564-1565
    {object_1574, object_1574},                            // 1574
    {objProximityProp, objProximityProp},                  // 1587
    {objSwapSceneActorC, objSwapSceneFigure},              // 1591-1594
    {object_1599, object_1599},                            // 1599
    {object_1604, object_1607},                            // 1604-1607
    {object_1609, object_1609},                            // 1609
    {objTriggerSceneFigureB, objTriggerSceneFigureB},      // 1611
    {object_1643, object_1646},                            // 1643-1646
    {object_1671, object_1673},                            // 1671-1673
    {object_1680, object_1681},                            // 1680-1681
    {object_1692, object_1692},                            // 1692
    {objSceneAnimatedProp1696, objSceneAnimatedProp1696},  // 1696
    {object_1717, object_1717},                            // 1717
    {object_1728, object_1728},                            // 1728
    {object_1731, object_1736},                            // 1731-1736
    {object_1741, object_1742},                            // 1741-1742
    {object_1744, object_1744},                            // 1744
    {object_1765, object_1765},                            // 1765
    {object_1768, object_1769},                            // 1768-1769
    {object_1776, object_1776},                            // 1776
    {object_1789, object_1790},                            // 1789-1790
    {object_1838, object_1838},                            // 1838
    {object_1840, object_1841},                            // 1840-1841
    {object_1864, object_1864},                            // 1864
    {objCameraFocus, objCameraFocus},                      // 1866
    {object_1879, object_1879},                            // 1879
    {object_1889, object_1891},                            // 1889-1891
    {object_1893, object_1897},                            // 1893-1897
    {object_1899, object_1900},                            // 1899-1900
    {object_1903, object_1904},                            // 1903-1904
    {object_1907, object_1907},                            // 1907
    {object_1909, object_1909},                            // 1909
    {object_1911, object_1913},                            // 1911-1913
    {object_1924, object_1926},                            // 1924-1926
    {object_1946, object_1947},                            // 1946-1947
    {object_1952, object_1955},                            // 1952-1955
    {object_1957, object_1957},                            // 1957
    {objTwoFrameTiltPropA, object_1966},                   // 1963-1966
    {object_1971, objTwoFrameTiltPropB},                   // 1971-1972
    {object_1980, object_1980},                            // 1980
    {object_1982, object_1988},                            // 1982-1988
    {object_1990, objShovedProp},                          // 1990-1991
    {object_1999, object_1999},                            // 1999
    {object_2001, object_2005},                            // 2001-2005
    {object_2012, object_2015},                            // 2012-2015
    {object_2017, object_2020},                            // 2017-2020
    {object_2023, object_2032},                            // 2023-2032
    {object_2041, object_2041},                            // 2041
    {object_2046, object_2046},                            // 2046
    {objBroadcastProp, objBroadcastProp},                  // 2052
    {objIntroAnimatedProp, objIntroAnimatedProp},          // 2062
    {objSceneGunman2099, objSceneGunman2099},              // 2099
    {object_2121, objWalkOutPropB},                        // 2121-2123
    {object_2131, object_2135},                            // 2131-2135
    {object_2137, object_2138},                            // 2137-2138
    {object_2149, object_2149},                            // 2149
    {object_2152, object_2153},                            // 2152-2153
    {object_2160, object_2162},                            // 2160-2162
    {object_2165, object_2165},                            // 2165
    {object_2175, object_2175},                            // 2175
    {object_2177, object_2178},                            // 2177-2178
    {object_2189, object_2190},                            // 2189-2190
    {object_2192, object_2192},                            // 2192
    {object_2194, object_2196},                            // 2194-2196
    {object_2211, object_2212},                            // 2211-2212
    {object_2233, object_2233},                            // 2233
    {object_2248, object_2248},                            // 2248
    {object_2282, object_2283},                            // 2282-2283
    {object_2294, object_2294},                            // 2294
    {object_2315, object_2316},                            // 2315-2316
    {object_2318, object_2322},                            // 2318-2322
};

// Still: create of the props that show one frame.
constexpr ObjectRun kStopAnimationCreates[] = {
    {objEditorEnemyMarker, objEditorObjectMarker},         // 10-11
    {object_58, object_58},                                // 58
    {object_71, object_74},                                // 71-74
    {object_79, object_79},                                // 79
    {object_118, object_118},                              // 118
    {object_127, object_128},                              // 127-128
    {object_161, object_163},                              // 161-163
    {object_198, object_198},                              // 198
    {object_200, object_200},                              // 200
    {object_202, object_202},                              // 202
    {object_213, object_214},                              // 213-214
    {object_225, object_225},                              // 225
    {object_227, objBrushedProp},                          // 227-228
    {object_255, object_259},                              // 255-259
    {object_261, object_261},                              // 261
    {object_264, object_264},                              // 264
    {object_271, object_271},                              // 271
    {object_275, object_278},                              // 275-278
    {object_281, object_281},                              // 281
    {object_314, object_316},                              // 314-316
    {object_717, object_717},                              // 717
    {object_756, object_758},                              // 756-758
    {object_786, object_786},                              // 786
    {objGhostFrameProp, objGhostFrameProp},                // 788
    {object_798, object_798},                              // 798
    {object_800, object_803},                              // 800-803
    {object_805, object_805},                              // 805
    {object_807, object_809},                              // 807-809
    {object_836, object_836},                              // 836
    {object_838, object_839},                              // 838-839
    {object_841, object_841},                              // 841
    {object_848, object_848},                              // 848
    {object_853, object_853},                              // 853
    {objUseSpotProp, objUseSpotProp},                      // 856
    {object_885, object_896},                              // 885-896
    {object_901, object_904},                              // 901-904
    {object_907, object_907},                              // 907
    {object_909, object_909},                              // 909
    {object_921, object_921},                              // 921
    {object_925, object_925},                              // 925
    {object_944, object_945},                              // 944-945
    {object_947, object_947},                              // 947
    {object_953, object_954},                              // 953-954
    {object_960, object_960},                              // 960
    {object_962, object_962},                              // 962
    {object_964, object_966},                              // 964-966
    {object_968, object_968},                              // 968
    {object_970, object_971},                              // 970-971
    {object_977, object_977},                              // 977
    {object_979, object_980},                              // 979-980
    {object_1001, object_1001},                            // 1001
    {object_1009, object_1011},                            // 1009-1011
    {object_1014, object_1015},                            // 1014-1015
    {object_1020, object_1020},                            // 1020
    {object_1034, object_1037},                            // 1034-1037
    {object_1076, objTwoLayerProp},                        // 1076-1086
    {object_1088, object_1092},                            // 1088-1092
    {object_1094, object_1095},                            // 1094-1095
    {object_1104, object_1104},                            // 1104
    {objLightPoolProp, objLightPoolProp},                  // 1111
    {object_1125, object_1128},                            // 1125-1128
    {object_1130, object_1131},                            // 1130-1131
    {object_1133, object_1133},                            // 1133
    {object_1137, object_1140},                            // 1137-1140
    {object_1142, object_1143},                            // 1142-1143
    {objStackedFramesProp, object_1152},                   // 1149-1152
    {object_1154, object_1155},                            // 1154-1155
    {object_1204, object_1204},                            // 1204
    {object_1206, object_1210},                            // 1206-1210
    {object_1218, object_1218},                            // 1218
    {object_1220, object_1220},                            // 1220
    {objFoldingGateBase, objFoldingGateBase},              // 1222
    {object_1224, object_1224},                            // 1224
    {object_1230, object_1239},                            // 1230-1239
    {object_1242, object_1243},                            // 1242-1243
    {object_1246, object_1247},                            // 1246-1247
    {object_1250, object_1257},                            // 1250-1257
    {object_1262, object_1262},                            // 1262
    {object_1293, object_1293},                            // 1293
    {object_1308, object_1308},                            // 1308
    {object_1318, object_1319},                            // 1318-1319
    {object_1323, object_1324},                            // 1323-1324
    {object_1376, object_1377},                            // 1376-1377
    {object_1382, object_1382},                            // 1382
    {object_1386, object_1386},                            // 1386
    {object_1389, object_1391},                            // 1389-1391
    {object_1400, object_1400},                            // 1400
    {object_1403, object_1407},                            // 1403-1407
    {object_1409, object_1410},                            // 1409-1410
    {object_1414, object_1414},                            // 1414
    {objPropOverlay, objPropOverlay},                      // 1423
    {object_1434, object_1435},                            // 1434-1435
    {object_1439, objPairedPartA},                         // 1439-1440
    {objPairedPartB, objPairedPartB},                      // 1442
    {object_1444, objGhostFrameShadowProp},                // 1444-1445
    {object_1458, object_1458},                            // 1458
    {objStrikeTarget, objStrikeTarget},                    // 1474
    {object_1476, object_1479},                            // 1476-1479
    {object_1481, object_1481},                            // 1481
    {object_1516, object_1518},                            // 1516-1518
    {object_1523, object_1524},                            // 1523-1524
    {object_1527, object_1527},                            // 1527
    {objShooterDriftProp, object_1542},                    // 1536-1542
    {object_1544, object_1544},                            // 1544
    {object_1549, object_1552},                            // 1549-1552
    {object_1556, object_1556},                            // 1556
    {object_1564, objSceneAnimatedProp1565},               // 1564-1565
    {objSwapSceneActorC, objSwapSceneActorD},              // 1591-1595
    {object_1599, object_1599},                            // 1599
    {object_1604, object_1607},                            // 1604-1607
    {object_1609, object_1609},                            // 1609
    {objTriggerSceneFigureB, objTriggerSceneFigureB},      // 1611
    {object_1643, object_1646},                            // 1643-1646
    {object_1671, object_1673},                            // 1671-1673
    {object_1680, object_1680},                            // 1680
    {objSceneAnimatedProp1696, objSceneAnimatedProp1696},  // 1696
    {objShadowedOverlayProp, objShadowedOverlayProp},      // 1702
    {object_1727, object_1727},                            // 1727
    {object_1732, object_1734},                            // 1732-1734
    {object_1736, object_1736},                            // 1736
    {object_1740, object_1740},                            // 1740
    {object_1744, object_1744},                            // 1744
    {object_1765, object_1765},                            // 1765
    {object_1768, object_1769},                            // 1768-1769
    {object_1776, object_1777},                            // 1776-1777
    {object_1789, object_1790},                            // 1789-1790
    {object_1840, object_1841},                            // 1840-1841
    {objGhostFramePlusTwoProp, objGhostFramePlusTwoProp},  // 1849
    {object_1864, object_1864},                            // 1864
    {objCameraFocus, objCameraFocus},                      // 1866
    {object_1879, object_1879},                            // 1879
    {object_1889, object_1891},                            // 1889-1891
    {object_1893, object_1897},                            // 1893-1897
    {object_1899, object_1900},                            // 1899-1900
    {object_1903, object_1904},                            // 1903-1904
    {object_1907, object_1907},                            // 1907
    {object_1909, object_1909},                            // 1909
    {object_1911, object_1913},                            // 1911-1913
    {objSetPieceLooseProp, objSetPieceLooseProp},          // 1918
    {object_1924, object_1926},                            // 1924-1926
    {object_1946, object_1947},                            // 1946-1947
    {object_1952, object_1955},                            // 1952-1955
    {object_1957, object_1957},                            // 1957
    {object_1964, object_1966},                            // 1964-1966
    {object_1971, object_1971},                            // 1971
    {object_1980, object_1980},                            // 1980
    {object_1982, object_1988},                            // 1982-1988
    {object_1990, objShovedProp},                          // 1990-1991
    {object_1999, object_1999},                            // 1999
    {object_2001, object_2005},                            // 2001-2005
    {object_2012, object_2015},                            // 2012-2015
    {object_2017, object_2020},                            // 2017-2020
    {object_2023, object_2032},                            // 2023-2032
    {object_2041, object_2041},                            // 2041
    {objBroadcastProp, objBroadcastProp},                  // 2052
    {objIntroAnimatedProp, objIntroAnimatedProp},          // 2062
    {objGatheringFigureA, objGatheringFigureF},            // 2080-2085
    {objGatheringFigureG, objGatheringFigureJ},            // 2087-2090
    {objSceneGunman2099, objSceneGunman2099},              // 2099
    {objWalkOutPropA, objWalkOutPropB},                    // 2122-2123
    {object_2133, object_2133},                            // 2133
    {object_2137, object_2138},                            // 2137-2138
    {object_2149, object_2149},                            // 2149
    {object_2160, object_2161},                            // 2160-2161
    {object_2165, object_2165},                            // 2165
    {object_2177, object_2177},                            // 2177
    {object_2192, object_2192},                            // 2192
    {object_2194, object_2195},                            // 2194-2195
    {object_2211, object_2212},                            // 2211-2212
    {object_2233, object_2233},                            // 2233
    {object_2248, object_2248},                            // 2248
    {object_2283, object_2283},                            // 2283
    {object_2294, object_2294},                            // 2294
    {object_2303, object_2303},                            // 2303
    {object_2315, object_2316},                            // 2315-2316
    {object_2318, object_2322},                            // 2318-2322
};

// At 0.1 frames a step from the create.
constexpr ObjectRun kSlowAnimationCreates[] = {
    {object_59, object_59},      // 59
    {object_297, object_297},    // 297
    {object_307, object_307},    // 307
    {object_318, object_319},    // 318-319
    {object_767, object_767},    // 767
    {object_771, object_771},    // 771
    {object_900, object_900},    // 900
    {object_973, object_973},    // 973
    {object_1038, object_1038},  // 1038
    {object_1294, object_1295},  // 1294-1295
    {object_1408, object_1408},  // 1408
    {object_1480, object_1480},  // 1480
};

// At 0.1 frames a step from a random start.
constexpr ObjectRun kSlowRandomStartCreates[] = {
    {object_2121, object_2121},  // 2121
    {object_2189, object_2190},  // 2189-2190
};

// Still on a random whole frame.
constexpr ObjectRun kRandomFrameCreates[] = {
    {object_204, object_204},          // 204
    {object_207, object_207},          // 207
    {object_240, object_240},          // 240
    {object_242, object_246},          // 242-246
    {object_248, object_249},          // 248-249
    {object_251, object_252},          // 251-252
    {object_254, object_254},          // 254
    {object_274, object_274},          // 274
    {object_280, object_280},          // 280
    {object_284, object_284},          // 284
    {object_753, object_755},          // 753-755
    {object_759, object_761},          // 759-761
    {object_769, object_769},          // 769
    {object_779, object_780},          // 779-780
    {object_814, object_815},          // 814-815
    {object_819, object_819},          // 819
    {object_884, object_884},          // 884
    {object_961, object_961},          // 961
    {object_969, object_969},          // 969
    {object_1093, object_1093},        // 1093
    {object_1134, object_1134},        // 1134
    {object_1241, object_1241},        // 1241
    {object_1248, objTalkZoneCorner},  // 1248-1249
    {object_1346, object_1346},        // 1346
    {object_1451, object_1451},        // 1451
    {object_1482, object_1486},        // 1482-1486
    {object_1490, object_1490},        // 1490
    {object_1493, object_1495},        // 1493-1495
    {object_1501, object_1501},        // 1501
    {object_1515, object_1515},        // 1515
    {object_1574, object_1574},        // 1574
    {object_1681, object_1681},        // 1681
    {object_1728, object_1728},        // 1728
    {object_1735, object_1735},        // 1735
    {object_1742, object_1742},        // 1742
    {object_1838, object_1838},        // 1838
    {object_2131, object_2132},        // 2131-2132
    {object_2134, object_2134},        // 2134
    {object_2152, object_2153},        // 2152-2153
    {object_2162, object_2162},        // 2162
    {object_2196, object_2196},        // 2196
};

// Still, turned, on a random whole frame.
constexpr ObjectRun kRandomFrameAngleCreates[] = {
    {object_130, object_130},    // 130
    {object_1392, object_1396},  // 1392-1396
};

// Still on a random phase, turned.
constexpr ObjectRun kRandomPhaseAngleCreates[] = {
    {object_193, object_197},        // 193-197
    {object_239, object_239},        // 239
    {object_1115, object_1115},      // 1115
    {object_1117, object_1117},      // 1117
    {objWreckDecal, objWreckDecal},  // 1463
    {object_1959, object_1959},      // 1959
};

// Still on a phase below 5.
constexpr ObjectRun kPhaseBelow5Creates[] = {
    {objPushedProp, objPushedProp},  // 1325
    {object_1731, object_1731},      // 1731
    {object_1741, object_1741},      // 1741
};

// Still on a phase below 4.
constexpr ObjectRun kPhaseBelow4Creates[] = {
    {object_1326, object_1326},  // 1326
    {object_1378, object_1378},  // 1378
    {object_1384, object_1385},  // 1384-1385
    {object_1401, object_1401},  // 1401
};

// Still on a frame below 4.
constexpr ObjectRun kFrameBelow4Creates[] = {
    {object_90, object_90},                 // 90
    {object_131, object_131},               // 131
    {object_133, object_133},               // 133
    {object_289, object_289},               // 289
    {object_1003, object_1004},             // 1003-1004
    {objRandomFrameProp1275, object_1277},  // 1275-1277
    {object_1496, object_1496},             // 1496
    {object_1525, object_1526},             // 1525-1526
};

// Still on a frame below 3, turned.
constexpr ObjectRun kFrameBelow3AngleCreates[] = {
    {object_87, object_87},      // 87
    {object_1261, object_1261},  // 1261
    {object_1298, object_1298},  // 1298
};

// Still on a frame below 5, turned.
constexpr ObjectRun kFrameBelow5AngleCreates[] = {
    {object_88, object_88},      // 88
    {object_91, object_91},      // 91
    {object_95, object_95},      // 95
    {object_112, object_112},    // 112
    {object_140, object_140},    // 140
    {object_785, object_785},    // 785
    {object_787, object_787},    // 787
    {object_817, object_817},    // 817
    {object_1504, object_1504},  // 1504
    {object_1513, object_1513},  // 1513
    {object_1520, object_1522},  // 1520-1522
    {object_1562, object_1562},  // 1562
    {object_2175, object_2175},  // 2175
};

// The single props with a create of their own of the same kind.
constexpr ObjectRun kThirdSpeedLoop[] = {
    {object_2282, object_2282},  // 2282
};

// Holds one object: a run names its first and last index, both included, so giving object_735
// twice covers 735 alone. The list carries no behaviour itself; the row in kSharedUses that names
// it ties it to object_735_create. Index 735 is in none of the other lists, so its create is the
// one event this table set supplies for it, and it gets no draw from kShadowedDraws.
constexpr ObjectRun kSlowLoopFromRandomFrame[] = {
    {object_735, object_735},  // 735
};

// Again a run of one. Index 92 falls in the gap between the shadowed draw runs 90-91 and 95-96, so
// it takes only its create from here. Widening one of those runs to close the gap would also hand
// 92 the shadowed draw.
constexpr ObjectRun kTintedTurnedStill[] = {
    {object_92, object_92},  // 92
};

// Index 1717 is in two lists: here for its create, and in kShadowedDraws for its draw. That is no
// clash, because the two rows in kSharedUses name different events. It would be one if 1717 were
// also put in another create list, such as kStopAnimationCreates, whose nearest runs stop at 1702
// and resume at 1727.
constexpr ObjectRun kFastLoopFromRandomPhase[] = {
    {object_1717, object_1717},  // 1717
};

// The three in the name does not count objects: the run covers index 312 alone. Its neighbours
// with a create here are 307 in kSlowAnimationCreates and 314-316 in kStopAnimationCreates, so 312
// has to stay outside both to keep object_312_create as its one create handler.
constexpr ObjectRun kOneOfThreeSprites[] = {
    {object_312, object_312},  // 312
};

// Gone at the end of the animation.
constexpr ObjectRun kGoneAtAnimationEnd[] = {
    {objBloodSpurt, objBloodSpurt},  // 82
};

// Ties each run list above to an event, an event number and the handler its objects share. A list
// without a row here has no effect, and moving an index from one create list to another swaps its
// create handler. An object may be in several lists as long as the events differ, but in only one
// create list, or the same object and event would be claimed twice. For example, the draw run
// 1476-1486 is divided among the creates: 1476-1479 and 1481 stop, 1480 animates slowly, and
// 1482-1486 take a random frame. The number is 0 for draw and create; the last row needs
// kOtherAnimationEnd to pick out one event among the kEventOther ones.
constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {kStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
    {kSlowAnimationCreates, gml::kEventCreate, 0, prop_slow_animation},
    {kSlowRandomStartCreates, gml::kEventCreate, 0, prop_slow_animation_random_start},
    {kRandomFrameCreates, gml::kEventCreate, 0, prop_freeze_random_frame},
    {kRandomFrameAngleCreates, gml::kEventCreate, 0, prop_freeze_random_frame_and_angle},
    {kRandomPhaseAngleCreates, gml::kEventCreate, 0, prop_freeze_random_phase_and_angle},
    {kPhaseBelow5Creates, gml::kEventCreate, 0, prop_freeze_phase_below_5},
    {kPhaseBelow4Creates, gml::kEventCreate, 0, prop_freeze_phase_below_4},
    {kFrameBelow4Creates, gml::kEventCreate, 0, prop_freeze_frame_below_4},
    {kFrameBelow3AngleCreates, gml::kEventCreate, 0, prop_freeze_frame_below_3_and_angle},
    {kFrameBelow5AngleCreates, gml::kEventCreate, 0, prop_freeze_frame_below_5_and_angle},
    {kThirdSpeedLoop, gml::kEventCreate, 0, object_2282_create},
    {kSlowLoopFromRandomFrame, gml::kEventCreate, 0, object_735_create},
    {kTintedTurnedStill, gml::kEventCreate, 0, object_92_create},
    {kFastLoopFromRandomPhase, gml::kEventCreate, 0, object_1717_create},
    {kOneOfThreeSprites, gml::kEventCreate, 0, object_312_create},
    {kGoneAtAnimationEnd, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
};

// The table is passed twice: first inside the template argument, to count the entries, then as the
// ordinary argument, to fill them. The size of the result is part of its type, so the count must
// be known while compiling, which is why kSharedUses and the run lists it names are constexpr.
// Because the count is computed from the same table that supplies the entries, adding a run or a
// row needs no number updated by hand. It has to stay below kSharedUses, which in turn has to
// follow every run list it names.
constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

// The one name here with external linkage; the lists, the use table and the built entries sit in
// the unnamed namespace and leave only through this return value. Calling it does not register
// anything in itself: it hands back a description of the tables, and the caller acts on it. It
// reads only constants and changes no state, so repeated calls give the same result.
SubsystemTables static_props_shared_users_registrations()
{
    // Only the name and the event entries are set; any other member of SubsystemTables keeps its
    // default. Designated initializers must follow the order in which the members are declared, so
    // name comes before events. kSharedEntries is a namespace-scope constant that lives for the
    // whole run of the program, so the result does not depend on anything local to this call.
    return {.name = "static_props shared users", .events = kSharedEntries};
}

}  // namespace qwv2
