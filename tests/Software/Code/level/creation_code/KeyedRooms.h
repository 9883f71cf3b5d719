// Every room of the game entered with the game's creation code: a world
// whose rooms 0 to 386 are all in the room order (so the room after room r
// is r + 1), each holding a placed instance at every id keyed in it
// (tools/content/catalogue/creation_code.json), spread over the room, and
// the instances that room bodies and markers read or change: walls 7 and 8,
// the barrier 824, the props of the wall-sprite and depth bodies, the
// scattered props 1402 and 1453, a shell casing, an exit arrow, the camera
// marker 945, a player (objPlayerParent) and the targets 1005 and 1867. No
// room has walls of objWall, so every stretching exit meets no solid.
// Objects have no events: what a key's instance holds after the entry is its
// creation code's work alone.
//
// The tables of the tests are written from the bodies' descriptions, one row
// per body: what each key's instance holds (Effect), what a room body leaves
// in the globals (Want), which scripts it calls (the k... call bits) and what
// its with blocks do to the room's instances (the k... effect bits).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <set>
#include <string>
#include <vector>

#include "Software/Code/base/GameEvents.h"
#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/level/creation_code/RoomConstants.h"
#include "Software/Code/state/ProgressServices.h"
#include "tests/support/ProgressRoom.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/level/creation_code/BodyRegistry.h"
#include "Software/Code/level/creation_code/BodyForms.h"
#include "Software/Code/state/files/NativeSettings.h"
#include "catalogue/CreationCodeKeys.h"
#include "runekiln/lib/value/ValueArray.h"
#include "runekiln/lib/value/ValueNode.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "platform/CRand.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/core/RuntimeConfig.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/rooms/CreationCode.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/storage/RKSaveManager.h"
#include "runekiln/lib/variables/BuiltinGlobals.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/CatalogueObjects.h"

namespace qwv2 {
SubsystemTables creation_code_registrations();
}  // namespace qwv2

namespace keyedbodies {

using namespace qwv2::catalogue;
using gml::script::Builtin;
using gml::script::Value;

constexpr int32_t kRoomWidth = 640;
constexpr int32_t kRoomHeight = 480;
// Every sprite: four frames of 16 x 16, origin at the top left.
constexpr int32_t kSpriteFrames = 4;
// The view of every room.
constexpr int32_t kViewWidth = 320;
constexpr int32_t kViewHeight = 240;

// The instances every room holds beside its keyed ones: (object, x, y,
// solid), at ids from kSceneryIds up.
struct SceneryPiece {
    ObjectId object;
    int16_t x;
    int16_t y;
};
constexpr int32_t kSceneryIds = 190000;
inline constexpr SceneryPiece kScenery[] = {
    {ObjectId::objWallKind7, 560, 16},
    {ObjectId::objWallKind8, 576, 16},
    {ObjectId::objToggleWall, 592, 16},
    {ObjectId::objDoorPassableBlockerC, 560, 48},
    {ObjectId::objDoorPassableBlockerD, 576, 48},
    {ObjectId::objDoorPassableBlockerB, 592, 48},
    {ObjectId::objDoorPassableBlockerA, 608, 48},
    {ObjectId::objWallKind951, 560, 80},
    {ObjectId::objWallKind950, 576, 80},
    {ObjectId::objFrameBelow4Prop, 592, 80},
    {ObjectId::object_1453, 608, 80},
    {ObjectId::objEjectedCasing, 560, 112},
    {ObjectId::objExitMarker, 576, 112},
    {ObjectId::object_945, 200, 100},
    {ObjectId::objPlayerParent, 300, 200},
    {ObjectId::object_1005, 400, 300},
    {ObjectId::object_1867, 400, 100},
    {ObjectId::objSwingDoorBKind2102, 560, 154},
    {ObjectId::objSwingDoorBKind2102, 576, 160},
    {ObjectId::objSwingDoorBKind2102, 592, 166},
    {ObjectId::objSwingDoorAKind952, 560, 200},
};
// The depth the scenery's objects give their instances.
constexpr int32_t kSceneryDepth = 10;

// Where the n-th keyed instance of a room stands.
constexpr int16_t keyed_x(size_t n) { return static_cast<int16_t>(32 + 48 * (n % 10)); }
constexpr int16_t keyed_y(size_t n) { return static_cast<int16_t>(176 + 48 * (n / 10)); }

inline std::string body_name(CreationCodeBody body) { return kCreationCodeBodies[static_cast<int>(body)].name; }

// The keyed ids of a room in key order.
inline std::vector<int32_t> keyed_ids(int32_t room)
{
    std::vector<int32_t> ids;
    for (const InstanceCodeKey& key : kInstanceCodeKeys)
        if (ToIndex(key.room) == room) ids.push_back(key.instanceId);
    return ids;
}

inline gml::RoomRecord keyed_room(int32_t index)
{
    gml::RoomRecord room;
    room.roomIndex = static_cast<int16_t>(index);
    room.width = kRoomWidth;
    room.height = kRoomHeight;
    room.speed = 60;
    room.viewsEnabled = 1;
    room.views[0] = {1, 0, 0, kViewWidth, kViewHeight, 0, 0, 640, 480, 32, 32, -1, -1, 0};
    const std::vector<int32_t> ids = keyed_ids(index);
    for (size_t n = 0; n < ids.size(); ++n)
        room.instances.push_back(
            {ids[n], 0, static_cast<int16_t>(ToIndex(ObjectId::objLevelExitTrigger)), keyed_x(n), keyed_y(n)});
    // Room 1, which the tests pass through to enter a room afresh, holds nothing.
    for (size_t n = 0; index != 1 && n < std::size(kScenery); ++n)
        room.instances.push_back({kSceneryIds + static_cast<int32_t>(n), 0,
                                  static_cast<int16_t>(ToIndex(kScenery[n].object)), kScenery[n].x, kScenery[n].y});
    return room;
}

// --- what a key's instance holds ---------------------------------------------------

// A built-in (by the catalogue's variable id) or a user variable.
struct Var {
    bool builtin;
    int32_t id;
};
constexpr Var B(Builtin variable) { return {true, static_cast<int32_t>(variable)}; }
constexpr Var U(VariableId variable) { return {false, ToIndex(variable)}; }

enum class Want {
    Equal,         // a
    Range,         // a <= value < b
    Next,          // the room after the current one
    Previous,      // the room before it
    NegatedY,      // minus the instance's placed y
    PlacedX,       // the instance's placed x
    PlacedY,       // the instance's placed y
    PlacedXPlus,   // the placed x plus a
    Unset,         // the variable was never given a value
    Frame,         // a whole frame of the instance's sprite
    TowardPoint,   // point_direction from the placed position to (a, b)
    TowardObject,  // point_direction from the placed position to object a's first instance
    Elements,      // an array of a elements, the values given
};
struct Effect {
    Var var;
    Want want;
    double a = 0;
    double b = 0;
    std::vector<double> elements{};
};
struct InstanceRow {
    const char* body;
    std::vector<Effect> effects;
};

// --- what a room body leaves ------------------------------------------------------

enum class Kind { Number, Next, Previous, Mode, Text };
struct GlobalWant {
    GlobalSlot slot;
    Kind kind;
    double a = 0;  // Number; Mode: the value with mode 0
    double b = 0;  // Mode: the value with mode 1 (with any other mode the global keeps its value)
    const char* text = "";
};
// The scripts a room body calls.
enum Calls : uint32_t {
    kReset = 1u << 0,
    kTimer = 1u << 1,
    kJump = 1u << 2,
    kJumpCancel = 1u << 3,
    kCheckpoint = 1u << 4,
    kGrid = 1u << 5,
    kPersistent = 1u << 6,
    kRevisit = 1u << 7,
    kEnding = 1u << 8,
    kAchievement = 1u << 9,  // achievement 1 with mode 0, 2 with mode 1, none otherwise
    kCameraPlayer = 1u << 10,
    kCameraMarker = 1u << 11,
};
// What its with blocks and creations do.
enum Effects : uint32_t {
    kHide7 = 1u << 0,
    kHide8 = 1u << 1,
    kHideBarrier = 1u << 2,
    kSkinWalls = 1u << 3,  // objects 8 and 7 in sprites 3652 and 3653
    kSkinProps = 1u << 4,  // objects 2139 and 2140 the same
    kScatter = 1u << 5,    // 1402 and 1453 mirrored and tilted, shell casings gone
    kDepthWall7 = 1u << 6,
    kDepthProps = 1u << 7,
    kUnlock = 1u << 8,
};
struct RoomRow {
    int32_t lowest;
    std::vector<int32_t> rooms;
    std::vector<GlobalWant> globals;
    uint32_t calls = 0;
    uint32_t effects = 0;
};

// Set before every entry; a global a body does not write keeps it.
constexpr double kSentinel = 4321;
constexpr double kLevel = 7;

class KeyedRooms : public progresstest::ProgressRoom {
protected:
    gml::HeadlessOptions Options() override
    {
        static constexpr gml::RegistrationList kNoEvents[] = {{"keyed rooms", {}, {}}};
        gml::HeadlessOptions options = ProgressRoom::Options();
        options.sineTable = true;
        options.resourceCounts = gml::ResourceCounts{0, 0, kObjectIdCount, kRoomIdCount, 0, kSpriteIdCount};
        options.rooms = options.resources = options.atlases = options.sprites = true;
        options.instances = options.input = options.collision = options.ticks = true;
        options.tables = fill_tables;
        options.events = kNoEvents;
        return options;
    }

    static void fill_tables(gml::ResourceDatabase& database)
    {
        std::vector<gml::ObjectRecord> objects = worldsupport::catalogue_object_records();
        for (gml::ObjectRecord& object : objects) {
            object.spriteIndex = 1;
            object.collision = 1;
            object.solid = 0;
        }
        for (const SceneryPiece& scenery : kScenery)
            objects[static_cast<size_t>(ToIndex(scenery.object))].depth = kSceneryDepth;
        database.SetObjects(objects);
        database.SetSprites(std::vector<gml::SpriteSize>(static_cast<size_t>(kSpriteIdCount), {kSpriteFrames, 16, 16}));
        std::vector<gml::RoomRecord> rooms;
        std::vector<int32_t> order;
        for (int32_t room = 0; room < kRoomIdCount; ++room) {
            rooms.push_back(keyed_room(room));
            order.push_back(room);
        }
        database.SetRoomTable(std::move(rooms), order);
    }

    void SetUp() override
    {
        ProgressRoom::SetUp();
        if (HasFatalFailure()) return;
        gml::CollisionManager::Instance()->SetupGrid(kRoomWidth + 64, kRoomHeight + 64, 32, 32);
        for (ResourceKind kind : {ResourceKind::Sprite, ResourceKind::Object}) bind_resource_constants(kind);
        bind_room_constants();
        ASSERT_TRUE(gml::RKSaveManager::Instance()->CreateBuffer(TxString("tempsave"), 1 << 22));
        lists_ = std::make_unique<qwv2::GameRegistrationLists>(kSubsystems);
        gml::creation_code_set(lists_->CreationCode());
        set_level_clock({.start = [] { ++timerStarts(); }});
        platform::CSrand(2024);
    }

    void TearDown() override
    {
        set_level_clock({});
        gml::creation_code_set({});
        lists_.reset();
        ProgressRoom::TearDown();
    }

    static int& timerStarts()
    {
        static int starts = 0;
        return starts;
    }

    static gml::GMLInstance* Find(int32_t id)
    {
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(id);
        return core && core->IsLive() ? core->instance : nullptr;
    }
    static int32_t Current()
    {
        gml::ResidentRoom* room = gml::RoomManager::Instance()->CurrentRoom();
        return room ? room->roomIndex : -1;
    }
    static const gml::RoomRecord& Record(int32_t room)
    {
        return *gml::ResourceDatabase::Instance()->GetRoomRecord(room);
    }
    static double Read(gml::GMLInstance* instance, Var var)
    {
        return var.builtin ? gml::script::get(instance, static_cast<Builtin>(var.id))
                           : gml::value_number(gml::instance_user_slot(instance, var.id));
    }

    // Enters the room with the mode, every tracked global at the sentinel.
    void Enter(int32_t room, double mode)
    {
        for (GlobalSlot slot : tracked_) gml::script::set_global(slot, kSentinel);
        gml::script::set_global(GlobalSlot::hard_mode, mode);
        gml::script::set_global(GlobalSlot::current_level, kLevel);
        gml::script::set_global(GlobalSlot::path_grid, -5);
        gml::script::set_global(GlobalSlot::combo_timer, 0);
        gml::RKSaveManager::Instance()->GetBuffer(TxString("tempsave"))->present = 0;
        timerStarts() = 0;
        Value none;
        if (pendingJump_) level_jump_request(none.out());
        else level_jump_cancel(none.out());
        // Leaving for room 1 (no creation code) first, so that the same room
        // is entered afresh.
        if (Current() == room) {
            worldsupport::enter_room(1);
            ASSERT_TRUE(gml::RoomManager::Instance()->ProcessRoomChange());
        }
        worldsupport::enter_room(room);
        ASSERT_TRUE(gml::RoomManager::Instance()->ProcessRoomChange());
        ASSERT_EQ(Current(), room);
    }

    // The rows cover exactly the bodies of a block of the given kind.
    template <class Row>
    static std::map<std::string, const Row*> Cover(std::span<const qwv2::creation_code::BodyCode> block,
                                                   const std::vector<Row>& rows, const char* prefix)
    {
        std::map<std::string, const Row*> byName;
        for (const Row& row : rows) EXPECT_TRUE(byName.emplace(Name(row), &row).second) << Name(row) << " has two rows";
        std::set<std::string> names;
        for (const qwv2::creation_code::BodyCode& entry : block) {
            const std::string name = body_name(entry.body);
            if (name.rfind(prefix, 0) != 0) continue;
            names.insert(name);
            EXPECT_TRUE(byName.count(name)) << name << " has no row";
        }
        for (const auto& [name, row] : byName) EXPECT_TRUE(names.count(name)) << name << " is no body of the block";
        return byName;
    }
    static std::string Name(const InstanceRow& row) { return row.body; }
    static std::string Name(const RoomRow& row) { return "rcc_" + std::to_string(row.lowest); }

    // Every key of every body of the rows: its room entered with the modes
    // 0, 1 and 2, and its instance holding what its row says.
    void CheckInstanceBodies(std::span<const qwv2::creation_code::BodyCode> block, const std::vector<InstanceRow>& rows)
    {
        const std::map<std::string, const InstanceRow*> byName = Cover(block, rows, "icc_");
        std::map<int32_t, std::vector<std::pair<int32_t, const InstanceRow*>>> rooms;
        size_t keys = 0;
        for (const InstanceCodeKey& key : kInstanceCodeKeys) {
            auto found = byName.find(body_name(key.body));
            if (found == byName.end()) continue;
            rooms[ToIndex(key.room)].push_back({key.instanceId, found->second});
            ++keys;
        }
        EXPECT_GE(keys, rows.size()) << "every body has at least its lowest key";
        for (const auto& [room, placed] : rooms)
            for (double mode : {0.0, 1.0, 2.0}) {
                SCOPED_TRACE("room " + std::to_string(room) + ", mode " + std::to_string(mode));
                ASSERT_NO_FATAL_FAILURE(Enter(room, mode));
                for (const auto& [id, row] : placed) {
                    SCOPED_TRACE(std::string(row->body) + " at instance " + std::to_string(id));
                    gml::GMLInstance* instance = Find(id);
                    ASSERT_NE(instance, nullptr);
                    const gml::RoomInstance* spot = nullptr;
                    for (const gml::RoomInstance& candidate : Record(room).instances)
                        if (candidate.id == id) spot = &candidate;
                    ASSERT_NE(spot, nullptr);
                    for (const Effect& effect : row->effects) CheckEffect(instance, *spot, effect, room);
                }
            }
    }

    static void CheckEffect(gml::GMLInstance* instance, const gml::RoomInstance& spot, const Effect& e, int32_t room)
    {
        SCOPED_TRACE(std::string(e.var.builtin ? "built-in " : "variable ") + std::to_string(e.var.id));
        if (e.want == Want::Unset) {
            EXPECT_EQ(gml::value_tag(gml::instance_user_slot(instance, e.var.id)), gml::ValueTag::Undefined);
            return;
        }
        if (e.want == Want::Elements) {
            gml::GMLValue* list = gml::instance_user_slot(instance, e.var.id);
            ASSERT_EQ(gml::value_tag(list), gml::ValueTag::Array);
            ASSERT_EQ(list->payload.node->payload.array->Size(), static_cast<uint32_t>(e.a));
            for (size_t i = 0; i < e.elements.size(); ++i)
                EXPECT_EQ(gml::value_number(gml::value_element(list, static_cast<uint32_t>(i))), e.elements[i]) << i;
            return;
        }
        if (!e.var.builtin) {
            EXPECT_EQ(gml::value_tag(gml::instance_user_slot(instance, e.var.id)), gml::ValueTag::Real);
        }
        const double value = Read(instance, e.var);
        switch (e.want) {
        case Want::Equal:
            EXPECT_EQ(value, e.a);
            break;
        case Want::Range:
            EXPECT_GE(value, e.a);
            EXPECT_LT(value, e.b);
            break;
        case Want::Next:
            EXPECT_EQ(value, room + 1);
            break;
        case Want::Previous:
            EXPECT_EQ(value, room - 1);
            break;
        case Want::NegatedY:
            EXPECT_EQ(value, -spot.y);
            break;
        case Want::PlacedX:
            EXPECT_EQ(value, spot.x);
            break;
        case Want::PlacedY:
            EXPECT_EQ(value, spot.y);
            break;
        case Want::PlacedXPlus:
            EXPECT_EQ(value, spot.x + e.a);
            break;
        case Want::Frame:
            EXPECT_EQ(value, std::floor(value));
            EXPECT_GE(value, 0);
            EXPECT_LT(value, kSpriteFrames);
            break;
        case Want::TowardPoint:
            EXPECT_EQ(value, gml::point_direction(spot.x, spot.y, e.a, e.b));
            break;
        case Want::TowardObject: {
            gml::GMLInstance* target = gml::script::first_instance(static_cast<int32_t>(e.a));
            ASSERT_NE(target, nullptr);
            EXPECT_EQ(value, gml::point_direction(spot.x, spot.y, gml::script::get(target, Builtin::x),
                                                  gml::script::get(target, Builtin::y)));
            break;
        }
        case Want::Unset:
        case Want::Elements:
            break;
        }
    }

    // The live instances.
    static size_t LiveCount()
    {
        size_t count = 0;
        for (gml::GMLInstanceCore* c = gml::InstanceManager::Instance()->ByObject().Head(); c; c = c->nextByObject)
            count += c->IsLive() ? 1 : 0;
        return count;
    }

    // The scenery instance of an object (the first of it).
    static gml::GMLInstance* Scenery(ObjectId object, int which = 0)
    {
        for (size_t n = 0; n < std::size(kScenery); ++n)
            if (kScenery[n].object == object && which-- == 0) return Find(kSceneryIds + static_cast<int32_t>(n));
        return nullptr;
    }

    // The global made a plain number again (an array it held is let go).
    static void ResetGlobal(GlobalSlot slot, double value)
    {
        gml::GMLValue* global = gml::script::global(slot);
        gml::value_destroy(global);
        gml::value_init_real(global, value);
    }

    static double Element(GlobalSlot slot, uint32_t index)
    {
        return gml::value_number(qwv2::creation_code::global_element(slot, index));
    }

    // The floor a room of the revisit check counts as.
    static uint32_t FloorOf(int32_t room)
    {
        switch (room) {
        case 51:
        case 333:
        case 159:
            return 1;
        case 52:
        case 335:
        case 160:
            return 2;
        case 53:
        case 336:
            return 3;
        default:
            return 0;
        }
    }

    // Every room of every row entered with the modes 0, 1 and 2: the room's
    // body is the row's, the globals hold what the row says (the others keep
    // the sentinel), the calls happened and the with blocks did their work.
    void CheckRoomBodies(std::span<const qwv2::creation_code::BodyCode> block, const std::vector<RoomRow>& rows)
    {
        const std::map<std::string, const RoomRow*> byName = Cover(block, rows, "rcc_");
        tracked_.clear();
        for (const RoomRow& row : rows)
            for (const GlobalWant& global : row.globals)
                if (std::find(tracked_.begin(), tracked_.end(), global.slot) == tracked_.end())
                    tracked_.push_back(global.slot);
        for (const RoomRow& row : rows)
            for (int32_t room : row.rooms) {
                bool keyed = false;
                for (const RoomCodeKey& key : kRoomCodeKeys)
                    if (ToIndex(key.room) == room) {
                        EXPECT_EQ(body_name(key.body), Name(row)) << "room " << room;
                        keyed = true;
                    }
                EXPECT_TRUE(keyed) << "room " << room << " has no key";
                for (double mode : {0.0, 1.0, 2.0}) {
                    SCOPED_TRACE(Name(row) + " in room " + std::to_string(room) + ", mode " + std::to_string(mode));
                    ASSERT_NO_FATAL_FAILURE(CheckRoom(row, room, mode));
                }
            }
    }

    void CheckRoom(const RoomRow& row, int32_t room, double mode)
    {
        using qwv2::creation_code::global_element;
        ResetGlobal(GlobalSlot::room_visited_flags, 0);
        ResetGlobal(GlobalSlot::achievements, 0);
        ResetGlobal(GlobalSlot::endings, 5);
        gml::script::set_global(GlobalSlot::unlock_screen, ToIndex(ObjectId::objMaskUnlockScreen));
        Value zero(0.0), none;
        persistent_number_set(none.out(), zero);
        pendingJump_ = (row.calls & kJumpCancel) != 0;
        ASSERT_NO_FATAL_FAILURE(Enter(room, mode));
        for (const GlobalWant& global : row.globals) {
            SCOPED_TRACE("global " + std::to_string(ToIndex(global.slot)));
            const gml::GMLValue* value = gml::script::global(global.slot);
            switch (global.kind) {
            case Kind::Number:
                EXPECT_EQ(gml::value_number(value), global.a);
                break;
            case Kind::Next:
                EXPECT_EQ(gml::value_number(value), room + 1);
                break;
            case Kind::Previous:
                EXPECT_EQ(gml::value_number(value), room - 1);
                break;
            case Kind::Mode:
                EXPECT_EQ(gml::value_number(value), mode == 0 ? global.a : mode == 1 ? global.b : kSentinel);
                break;
            case Kind::Text: {
                Value text;
                gml::value_copy(text.get(), value);
                EXPECT_EQ(text.Text(), global.text);
                break;
            }
            }
        }
        for (GlobalSlot slot : tracked_) {
            bool written = false;
            for (const GlobalWant& global : row.globals) written = written || global.slot == slot;
            if (!written) {
                EXPECT_EQ(gml::script::global_number(slot), kSentinel) << "global " << ToIndex(slot);
            }
        }
        // The calls.
        const uint32_t calls = row.calls;
        EXPECT_EQ(gml::script::global_number(GlobalSlot::combo_timer), calls & kReset ? -100 : 0) << "level state";
        EXPECT_EQ(timerStarts(), calls & kTimer ? 1 : 0) << "level timer";
        Value pending;
        level_jump_pending(pending.out());
        EXPECT_EQ(pending.Number(), calls & kJump ? 1 : 0) << "level jump";
        EXPECT_EQ(gml::RKSaveManager::Instance()->GetBuffer(TxString("tempsave"))->present, calls & kCheckpoint ? 1 : 0)
            << "checkpoint";
        EXPECT_EQ(gml::script::global_number(GlobalSlot::path_grid) != -5, (calls & kGrid) != 0) << "grid";
        Value number;
        persistent_number_get(number.out());
        EXPECT_EQ(number.Number(), calls & kPersistent ? 1 : 0) << "persistent number";
        EXPECT_EQ(Element(GlobalSlot::room_visited_flags, FloorOf(room)), calls & kRevisit ? 1 : 0) << "floor visit";
        EXPECT_EQ(Element(GlobalSlot::endings, 0), calls & kEnding ? 0 : 5) << "ending flag";
        const bool achievements = (calls & kAchievement) != 0;
        EXPECT_EQ(Element(GlobalSlot::achievements, 1), achievements && mode == 0 ? 1 : 0) << "achievement 1";
        EXPECT_EQ(Element(GlobalSlot::achievements, 2), achievements && mode == 1 ? 1 : 0) << "achievement 2";
        const double viewX = gml::room_array_number(gml::kViewXView, 0);
        const double viewY = gml::room_array_number(gml::kViewYView, 0);
        if (calls & kCameraPlayer) {
            EXPECT_EQ(viewX, 300 - kViewWidth / 2);
            EXPECT_EQ(viewY, 200 - kViewHeight / 2);
        } else if (calls & kCameraMarker) {
            EXPECT_EQ(viewX, 200 + 64 - kViewWidth / 2);
            EXPECT_EQ(viewY, 100 + 12 - kViewHeight / 2);
        } else {
            EXPECT_EQ(viewX, 0);
            EXPECT_EQ(viewY, 0);
        }
        CheckEffects(row.effects);
        // A return visit of a floor switches its exit arrows.
        if (calls & kRevisit) {
            ASSERT_NO_FATAL_FAILURE(Enter(room, mode));
            EXPECT_EQ(Element(GlobalSlot::room_visited_flags, FloorOf(room)), 1);
            EXPECT_EQ(gml::script::get(Scenery(ObjectId::objExitMarker), VariableId::control_enabled), 0)
                << "the arrows' second look";
        }
    }

    static void CheckEffects(uint32_t effects)
    {
        auto visible = [](ObjectId object) { return gml::script::get(Scenery(object), Builtin::visible); };
        auto sprite = [](ObjectId object) { return gml::script::get(Scenery(object), Builtin::sprite_index); };
        auto depth = [](ObjectId object, int which = 0) { return Scenery(object, which)->core->depth; };
        EXPECT_EQ(visible(ObjectId::objWallKind7), effects & kHide7 ? 0 : 1);
        EXPECT_EQ(visible(ObjectId::objWallKind8), effects & kHide8 ? 0 : 1);
        EXPECT_EQ(visible(ObjectId::objToggleWall), effects & kHideBarrier ? 0 : 1);
        EXPECT_EQ(sprite(ObjectId::objWallKind8), effects & kSkinWalls ? 3652 : 1);
        EXPECT_EQ(sprite(ObjectId::objWallKind7), effects & kSkinWalls ? 3653 : 1);
        EXPECT_EQ(sprite(ObjectId::objDoorPassableBlockerC), effects & kSkinProps ? 3652 : 1);
        EXPECT_EQ(sprite(ObjectId::objDoorPassableBlockerD), effects & kSkinProps ? 3653 : 1);
        EXPECT_EQ(Scenery(ObjectId::objEjectedCasing) == nullptr, (effects & kScatter) != 0) << "shell casing";
        for (auto [object, tilt] :
             {std::pair{ObjectId::objFrameBelow4Prop, 10.0}, std::pair{ObjectId::object_1453, 4.0}}) {
            gml::GMLInstance* prop = Scenery(object);
            const double mirror = gml::script::get(prop, Builtin::image_yscale);
            const double angle = gml::script::get(prop, Builtin::image_angle);
            if (effects & kScatter) {
                EXPECT_TRUE(mirror == -1 || mirror == 1) << mirror;
                EXPECT_GE(angle, -tilt);
                EXPECT_LT(angle, tilt);
            } else {
                EXPECT_EQ(mirror, 1);
                EXPECT_EQ(angle, 0);
            }
        }
        EXPECT_EQ(depth(ObjectId::objWallKind7), effects & kDepthWall7 ? 0 : kSceneryDepth);
        const bool props = (effects & kDepthProps) != 0;
        for (ObjectId object : {ObjectId::objDoorPassableBlockerB, ObjectId::objDoorPassableBlockerA,
                                ObjectId::objWallKind951, ObjectId::objWallKind950, ObjectId::objSwingDoorAKind952})
            EXPECT_EQ(depth(object), props ? -5 : kSceneryDepth) << ToIndex(object);
        // Object 2102 at y 154, 160 and 166: the middle one keeps its depth;
        // all three are tilted.
        EXPECT_EQ(depth(ObjectId::objSwingDoorBKind2102, 0), props ? -5 : kSceneryDepth);
        EXPECT_EQ(depth(ObjectId::objSwingDoorBKind2102, 1), kSceneryDepth);
        EXPECT_EQ(depth(ObjectId::objSwingDoorBKind2102, 2), props ? -5 : kSceneryDepth);
        for (int which = 0; which < 3; ++which) {
            const double angle =
                gml::script::get(Scenery(ObjectId::objSwingDoorBKind2102, which), Builtin::image_angle);
            if (props) {
                EXPECT_GE(angle, -20);
                EXPECT_LT(angle, 20);
            } else {
                EXPECT_EQ(angle, 0);
            }
        }
        EXPECT_EQ(gml::script::first_instance(ObjectId::objMaskUnlockScreen) != nullptr, (effects & kUnlock) != 0);
    }

    std::unique_ptr<qwv2::GameRegistrationLists> lists_;
    bool pendingJump_ = false;
    std::vector<GlobalSlot> tracked_;
    static constexpr qwv2::SubsystemTablesFunction kSubsystems[] = {qwv2::creation_code_registrations};
};

}  // namespace keyedbodies
