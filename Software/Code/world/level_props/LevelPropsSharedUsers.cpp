// The level props objects that share a handler with objects of other folders, by
// handler and event, as runs of object indexes. Every pair here is
// registered here only.
#include "Software/Code/base/SharedHandlerUsers.h"
#include "Software/Code/kit/handlers/DestroySelf.h"
#include "Software/Code/kit/handlers/ShadowedSelfDraw.h"
#include "Software/Code/kit/handlers/SharedPropHandlers.h"
#include "Software/Code/kit/handlers/StillPoseCreates.h"
#include "Software/Code/world/level_props/PlayerPoseStep.h"

namespace qwv2 {

namespace {

using enum catalogue::ObjectId;

// The prop shadowed draw.
constexpr ObjectRun kShadowedDraws[] = {
    {objPathBlockerA, objPathBlockerD},                  // 27-30
    {objSightBlocker, objSightBlocker},                  // 39
    {object_57, object_57},                              // 57
    {object_60, object_66},                              // 60-66
    {object_69, object_70},                              // 69-70
    {objWallSecondary, objWallSecondary},                // 84
    {objSlowAnimSpunProp, objSlowAnimSpunProp},          // 86
    {object_94, object_94},                              // 94
    {object_97, object_99},                              // 97-99
    {object_104, object_104},                            // 104
    {object_107, object_110},                            // 107-110
    {object_113, object_117},                            // 113-117
    {object_119, object_122},                            // 119-122
    {object_134, object_134},                            // 134
    {object_139, object_139},                            // 139
    {objHalfSpeedAnimProp, objHalfSpeedAnimProp},        // 199
    {object_201, object_201},                            // 201
    {object_203, object_203},                            // 203
    {object_205, object_205},                            // 205
    {object_209, object_210},                            // 209-210
    {object_212, object_212},                            // 212
    {object_216, object_220},                            // 216-220
    {object_222, object_222},                            // 222
    {object_224, object_224},                            // 224
    {object_265, object_265},                            // 265
    {object_269, object_269},                            // 269
    {object_299, object_299},                            // 299
    {object_313, object_313},                            // 313
    {object_317, object_317},                            // 317
    {object_681, object_681},                            // 681
    {object_686, object_686},                            // 686
    {object_688, object_689},                            // 688-689
    {object_692, object_692},                            // 692
    {object_694, object_695},                            // 694-695
    {object_699, object_701},                            // 699-701
    {object_752, object_752},                            // 752
    {object_778, object_778},                            // 778
    {object_783, object_783},                            // 783
    {object_812, object_812},                            // 812
    {object_818, object_818},                            // 818
    {object_826, object_826},                            // 826
    {objPoseLinkProp, object_829},                       // 828-829
    {object_831, object_833},                            // 831-833
    {object_835, object_835},                            // 835
    {object_837, object_837},                            // 837
    {object_840, object_840},                            // 840
    {object_844, object_845},                            // 844-845
    {object_847, object_847},                            // 847
    {object_849, object_851},                            // 849-851
    {object_857, object_858},                            // 857-858
    {object_862, object_862},                            // 862
    {object_867, object_867},                            // 867
    {object_906, object_906},                            // 906
    {object_956, object_956},                            // 956
    {object_958, object_958},                            // 958
    {object_967, object_967},                            // 967
    {object_972, object_972},                            // 972
    {object_981, object_985},                            // 981-985
    {object_992, objDoorPusher},                         // 992-997
    {object_1028, object_1028},                          // 1028
    {object_1032, object_1032},                          // 1032
    {object_1087, object_1087},                          // 1087
    {objRandomFrameProp, objRandomFrameProp},            // 1118
    {object_1123, object_1123},                          // 1123
    {object_1217, object_1217},                          // 1217
    {object_1278, object_1278},                          // 1278
    {object_1296, object_1297},                          // 1296-1297
    {objFourFrameProp, objRoundedFrameProp},             // 1306-1307
    {objKnockedProp, objKnockedProp},                    // 1309
    {objDoorPassableBlockerA, objDoorPassableBlockerA},  // 1345
    {object_1373, object_1374},                          // 1373-1374
    {object_1381, object_1381},                          // 1381
    {object_1383, object_1383},                          // 1383
    {object_1411, object_1413},                          // 1411-1413
    {object_1418, object_1421},                          // 1418-1421
    {object_1424, object_1424},                          // 1424
    {object_1456, object_1456},                          // 1456
    {object_1567, object_1567},                          // 1567
    {object_1616, object_1623},                          // 1616-1623
    {objRandomAnimProp, objRandomAnimProp},              // 1652
    {object_1660, object_1662},                          // 1660-1662
    {object_1667, object_1668},                          // 1667-1668
    {object_1670, object_1670},                          // 1670
    {object_1674, object_1677},                          // 1674-1677
    {object_1683, object_1683},                          // 1683
    {object_1686, object_1688},                          // 1686-1688
    {objPausingAnimProp, objPausingAnimProp},            // 1704
    {object_1721, object_1721},                          // 1721
    {object_1723, object_1723},                          // 1723
    {object_1766, object_1767},                          // 1766-1767
    {object_1778, object_1778},                          // 1778
    {object_1785, object_1785},                          // 1785
    {object_1901, object_1901},                          // 1901
    {object_1940, object_1940},                          // 1940
    {object_1942, object_1942},                          // 1942
    {object_1993, object_1993},                          // 1993
    {object_2097, object_2097},                          // 2097
    {objDoorPassableBlockerB, objDoorPassableBlockerB},  // 2103
    {objDoorPassableBlockerC, objDoorPassableBlockerD},  // 2139-2140
    {objPuffingTalker, objPuffingTalker},                // 2180
};

// Still on a frame below 5.
constexpr ObjectRun kStillFrame5Creates[] = {
    {object_97, object_98},      // 97-98
    {object_104, object_104},    // 104
    {object_201, object_201},    // 201
    {object_203, object_203},    // 203
    {object_205, object_205},    // 205
    {object_209, object_210},    // 209-210
    {object_212, object_212},    // 212
    {object_216, object_224},    // 216-224
    {object_265, object_265},    // 265
    {object_752, object_752},    // 752
    {object_783, object_783},    // 783
    {object_812, object_812},    // 812
    {object_826, object_826},    // 826
    {object_829, object_829},    // 829
    {object_831, object_833},    // 831-833
    {object_835, object_835},    // 835
    {object_837, object_837},    // 837
    {object_840, object_840},    // 840
    {object_844, object_845},    // 844-845
    {object_847, object_847},    // 847
    {object_849, object_851},    // 849-851
    {object_967, object_967},    // 967
    {object_981, object_985},    // 981-985
    {object_1028, object_1028},  // 1028
    {object_1123, object_1123},  // 1123
    {object_1278, object_1278},  // 1278
    {object_1280, object_1280},  // 1280
    {object_1373, object_1374},  // 1373-1374
    {object_1381, object_1381},  // 1381
    {object_1383, object_1383},  // 1383
    {object_1616, object_1623},  // 1616-1623
    {object_1660, object_1662},  // 1660-1662
    {object_1667, object_1668},  // 1667-1668
    {object_1670, object_1670},  // 1670
    {object_1674, object_1677},  // 1674-1677
    {object_1683, object_1683},  // 1683
    {object_1721, object_1721},  // 1721
    {object_1901, object_1901},  // 1901
    {object_1940, object_1940},  // 1940
    {object_1942, object_1942},  // 1942
    {object_2097, object_2097},  // 2097
};

// Still on a frame below 3.
constexpr ObjectRun kStillFrame3Creates[] = {
    {object_1297, object_1297},  // 1297
    {object_1785, object_1785},  // 1785
};

// Still on frame 0 or 1.
constexpr ObjectRun kStillFrame2Creates[] = {
    {object_94, object_94},    // 94
    {object_134, object_134},  // 134
    {object_269, object_269},  // 269
};

// Still, turned at random.
constexpr ObjectRun kStillAngleCreates[] = {
    {object_137, object_137},    // 137
    {object_139, object_139},    // 139
    {object_867, object_867},    // 867
    {object_1087, object_1087},  // 1087
    {object_1296, object_1296},  // 1296
    {object_1424, object_1424},  // 1424
    {object_1456, object_1456},  // 1456
    {object_1567, object_1567},  // 1567
    {object_1958, object_1958},  // 1958
    {object_1993, object_1993},  // 1993
    {object_2274, object_2274},  // 2274
    {object_2280, object_2280},  // 2280
};

// The props of room 65 that carry the opening pose.
constexpr ObjectRun kPoseSteps[] = {
    {object_835, object_835},    // 835
    {object_981, object_985},    // 981-985
    {object_1028, object_1028},  // 1028
};

// Still: create of the props that show one frame.
constexpr ObjectRun kStopAnimationCreates[] = {
    {objOverlayProp, objOverlayProp},            // 919
    {objLayeredFrameProp, objLayeredFrameProp},  // 1292
    {objTwoFrameProp, objTwoFrameProp},          // 2281
};

// Still again at the end of the animation: it plays once each time it is
// started.
constexpr ObjectRun kStopAnimationAtEnd[] = {
    {objIntervalAnimProp, objIntervalAnimProp},  // 158
};

// Gone at the end of the animation.
constexpr ObjectRun kGoneAtAnimationEnd[] = {
    {objBurstPuff, objBurstPuff},  // 2265
};

// Each row joins one list to an event, a subevent and a handler, and an object gets its full
// behaviour by standing in several lists. Object 835 is in three: it draws through the shadowed
// draw, is created still on a frame below 5 and runs the pose step. The five create lists have no
// object in common, and a new run has to keep it so, or one object would have two handlers for the
// same event. The two animation end lists are separate in the same way: 158 stops there, 2265 is
// destroyed.
constexpr SharedHandlerUse kSharedUses[] = {
    {kShadowedDraws, gml::kEventDraw, 0, draw_self_shadowed_handler},
    {kStillFrame5Creates, gml::kEventCreate, 0, create_still_frame5_handler},
    {kStillFrame3Creates, gml::kEventCreate, 0, create_still_frame3_handler},
    {kStillFrame2Creates, gml::kEventCreate, 0, create_still_frame2_handler},
    {kStillAngleCreates, gml::kEventCreate, 0, create_still_random_angle_handler},
    {kPoseSteps, gml::kEventStep, gml::kStepNormal, player_pose_step_handler},
    {kStopAnimationCreates, gml::kEventCreate, 0, prop_stop_animation},
    {kStopAnimationAtEnd, gml::kEventOther, gml::kOtherAnimationEnd, prop_stop_animation},
    {kGoneAtAnimationEnd, gml::kEventOther, gml::kOtherAnimationEnd, destroy_self_handler},
};

// The table goes in twice: first to count the entries, then to fill them. The count is a template
// argument, so it has to be known while compiling, which is why the lists and the table are
// constexpr. No number is kept by hand: a longer run changes the count by itself, and a new list
// takes effect only once it has a row in kSharedUses. Both ends of a run belong to it, so 981-985
// stands for five objects. A run also takes in whatever lies between its ends: the create run
// 216-224 covers 221 and 223, which the draw runs leave out.
constexpr auto kSharedEntries = shared_handler_entries<shared_handler_entry_count(kSharedUses)>(kSharedUses);

}  // namespace

// The one name here with external linkage; the lists, the table and the entries stay in the
// unnamed namespace. Calling it registers nothing by itself: it hands the finished entries to the
// caller, and it takes no input and changes no state, so a repeated call describes the same
// entries.
SubsystemTables level_props_shared_users_registrations()
{
    // The entries are a namespace-scope constant and outlive this call, so the result stays valid
    // whether it refers to them or copies them. A local array would not give that guarantee.
    // Fields not named here keep their defaults.
    return {.name = "level_props shared users", .events = kSharedEntries};
}

}  // namespace qwv2
