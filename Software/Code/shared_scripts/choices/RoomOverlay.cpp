#include "Software/Code/shared_scripts/choices/RoomOverlay.h"

#include <array>

#include "Software/Code/app/RoomSet.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

using qwv2::catalogue::ObjectId;
using qwv2::choice::RoomSet;
using enum qwv2::catalogue::RoomId;

constexpr int32_t kNothing = -1;
constexpr int32_t kNeon = qwv2::catalogue::ToIndex(ObjectId::objNeonBackdrop);      // 974
constexpr int32_t kMaroon = qwv2::catalogue::ToIndex(ObjectId::objMaroonBackdrop);  // 975
constexpr int32_t kDark = qwv2::catalogue::ToIndex(ObjectId::objDarkBackdrop);      // 1191
constexpr int32_t k1284 = qwv2::catalogue::ToIndex(ObjectId::objFlashBackdrop);
constexpr int32_t kRed = qwv2::catalogue::ToIndex(ObjectId::objRedBackdrop);  // 1498

constexpr int32_t kGunner = qwv2::catalogue::ToIndex(ObjectId::objPlayerGunner);         // 324
constexpr int32_t kEffect = qwv2::catalogue::ToIndex(ObjectId::objScreenOverlayEffect);  // 1186
constexpr int32_t kDualWield = qwv2::catalogue::ToIndex(ObjectId::objDualWieldPlayer);   // 1347
constexpr int32_t kUseKey = qwv2::catalogue::ToIndex(ObjectId::objPlayerWithUseKey);     // 35
constexpr int32_t kPrison = qwv2::catalogue::ToIndex(ObjectId::objPlayerPrisonVariant);  // 2104
constexpr int32_t kWalkOut = qwv2::catalogue::ToIndex(ObjectId::objWalkOutPlayer);       // 2126

// One row: it matches when an instance of one of its objects exists (-1 for
// none), or the current room is one of its rooms, or always; then it
// creates its overlay at (0, 0), or does nothing (kNothing), which leaves
// the overlays from before.
struct OverlayRow {
    std::array<int32_t, 2> present;
    RoomSet rooms;
    bool always;
    int32_t overlay;
};

constexpr OverlayRow when(std::array<int32_t, 2> present, RoomSet set, int32_t overlay)
{
    return {present, set, false, overlay};
}
constexpr OverlayRow in(RoomSet set, int32_t overlay) { return when({-1, -1}, set, overlay); }

constexpr std::array<OverlayRow, 20> kOverlayRows{{
    when({kGunner, -1}, {room_116, room_190}, kNothing),
    in({room_87}, kNothing),
    in({room_185, room_187, room_186, room_183, room_147, room_184}, kNothing),
    in({room_344, room_341, room_342, room_304, room_303, room_343}, kNothing),
    in({room_76, room_318}, k1284),
    in({rmNewGameChosenRoom}, kRed),
    in({room_78}, kMaroon),
    in({room_122, room_123, room_124}, k1284),
    in({room_352, room_353, room_354}, k1284),
    in({room_112, room_114}, k1284),
    in({room_339, room_340}, k1284),
    in({room_139, room_141, room_140, room_144}, kMaroon),
    in({room_212, room_213}, kNeon),
    when({kEffect, -1}, {room_56}, kDark),
    in({room_236, room_237, room_226, room_225}, kMaroon),
    in({rmFlashBackdrop}, k1284),
    when({kDualWield, -1}, {}, kRed),
    when({kUseKey, -1}, {room_80}, kMaroon),
    when({kPrison, kWalkOut}, {}, kDark),
    {{-1, -1}, {}, true, kNeon},
}};

bool matches(const OverlayRow& row)
{
    if (row.always) return true;
    for (int32_t object : row.present)
        if (gml::script::exists(object)) return true;
    return row.rooms.Has(gml::script::current_room());
}

constexpr std::array<int32_t, 5> kOverlays{kNeon, kMaroon, kDark, k1284, kRed};

// The overlays left from before: the live instances of object 1072, and
// those of the five overlays themselves, which the content does not make
// its children. Without them a room entered again (as the level is after
// the pause screen) would gain one more overlay each time.
void destroy_old_overlays()
{
    const auto destroy = [](gml::GMLInstance* instance) { gml::instance_destroy(instance); };
    gml::script::with_object(ObjectId::object_1072, destroy);
    for (int32_t overlay : kOverlays) gml::script::with_object(overlay, destroy);
}

}  // namespace

gml::GMLValue* room_overlay_choose(gml::GMLValue* result, gml::GMLInstance*, gml::GMLInstance*)
{
    bool cleared = false;
    for (const OverlayRow& row : kOverlayRows) {
        // The rows that create an overlay clear the old ones before they test.
        if (row.overlay != kNothing && !cleared) {
            destroy_old_overlays();
            cleared = true;
        }
        if (!matches(row)) continue;
        if (row.overlay != kNothing) gml::script::create(0.0, 0.0, row.overlay);
        break;
    }
    return gml::neutral_result(result);
}
