// The action room (tests/support/ActionRoom.h) configured for the player
// behaviour scripts, for their tests and benchmarks: all game objects with the catalogue's parents and a collision
// shape, a sprite record for every catalogued sprite (16 x 16, centred; the
// wall sprite 0 fills its cell from the corner, sprite 2 is a 2 x 2 bullet),
// the input managers with a test pad in slot 0 and the action map for the
// last device, script globals, view 0 of 640 x 480, and rooms drawn as
// ASCII maps of 16-pixel cells ('#' objWall, '=' objWallSecondary, 'O'
// objSolidObstacle, 'P' the player, object 35, at the cell's centre), and a
// collision grid 256 pixels past the room. PlayerWorld.h makes it a test
// fixture.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "Software/Code/base/QWV2ActionMap.h"
#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/kit/characters/AnimationEndTable.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "engine/core/TxString.h"
#include "tests/engine/input/InputTestSupport.h"
#include "engine/input/TxKeyboardLayout.h"
#include "engine/input/TxPCInputManager.h"
#include "platform/CRand.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/rooms/ResidentRoom.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/ActionRoom.h"
#include "tests/support/CatalogueObjects.h"
#include "tests/support/LiveInstances.h"
#include "tests/support/ScriptWorld.h"

namespace playertest {

using gml::GMLInstance;
using gml::script::Builtin;
using gml::script::Value;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::RoomId;
using qwv2::catalogue::SpriteId;
using qwv2::catalogue::VariableId;
namespace script = gml::script;

constexpr int32_t kCell = 16;
constexpr int32_t kWallSprite = 0;
constexpr int32_t kActorSprite = 1;
constexpr int32_t kBulletSprite = 2;

inline int32_t object_index(ObjectId object) { return qwv2::catalogue::ToIndex(object); }
inline int32_t sprite_index(SpriteId sprite) { return qwv2::catalogue::ToIndex(sprite); }

class PlayerRuntime : public worldsupport::ActionRoom {
public:
    static constexpr int32_t kRoomIndex = kActionRoomIndex;
    // How far the collision grid reaches past the room on each axis.
    static constexpr int32_t kGridMargin = 256;

    bool Start()
    {
        if (!ActionRoom::Start({.name = "player behaviour test",
                                .emptyEventTables = true,
                                .fill = FillTables,
                                .input = true,
                                .gridMargin = kGridMargin}))
            return false;
        SetView(0, 0, 640, 480);
        TxOverrideKeyboardLayoutKind(kTxKeyboardLayoutOther);
        if (!TxInputManager::Create<TxPCInputManager>()) return false;
        engine_ = static_cast<TxPCInputManager*>(TxInputManager::Instance());
        TxPointer<TxController> pad = inputtest::Fake(kTxControllerGamepad, engine_->AllocateControllerId());
        engine_->AddController(pad);
        pad_ = inputtest::AsFake(pad);
        QWV2ActionMap::Create();
        QWV2ActionMap::Instance()->ResetToDefaults();
        SetDevice(QWV2ActionMap::kDeviceKeyboard);
        platform::CSrand(1);
        return true;
    }

    bool Stop()
    {
        QWV2ActionMap::Destroy();
        TxInputManager::Destroy();
        TxOverrideKeyboardLayoutKind(0);
        return ActionRoom::Stop();
    }

    static void FillTables(gml::ResourceDatabase& data)
    {
        std::vector<gml::ObjectRecord> objects = worldsupport::catalogue_object_records();
        for (gml::ObjectRecord& record : objects) {
            record.spriteIndex = kActorSprite;
            record.collision = 1;
        }
        for (ObjectId wall : {ObjectId::objWall, ObjectId::objWallSecondary, ObjectId::objSolidObstacle})
            objects[static_cast<size_t>(object_index(wall))].spriteIndex = kWallSprite;
        for (ObjectId bullet : {ObjectId::objEnemyBullet, ObjectId::objPlayerBullet})
            objects[static_cast<size_t>(object_index(bullet))].spriteIndex = kBulletSprite;
        data.SetObjects(objects);
        std::vector<gml::SpriteSize> sprites(static_cast<size_t>(qwv2::catalogue::kSpriteIdCount),
                                             gml::SpriteSize{1, 16, 16});
        sprites[kBulletSprite] = {1, 2, 2};
        data.SetSprites(sprites);
        for (int32_t s = 1; s < qwv2::catalogue::kSpriteIdCount; ++s) {
            gml::SpriteRecord& record = *data.GetSpriteRecord(s);
            record.xOrigin = record.yOrigin = s == kBulletSprite ? 1 : 8;
        }
    }

    static void SetRoomSize(double width, double height) { ActionRoom::SetRoomSize(width, height, kGridMargin); }
    static void SetView(double x, double y, double w, double h, double angle = 0.0)
    {
        gml::room_array_set(gml::kViewXView, 0, x);
        gml::room_array_set(gml::kViewYView, 0, y);
        gml::room_array_set(gml::kViewWView, 0, w);
        gml::room_array_set(gml::kViewHView, 0, h);
        gml::room_array_set(gml::kViewAngle, 0, angle);
    }
    static double View(gml::RoomArrayGlobal which) { return gml::room_array_number(which, 0); }
    static void EnterRoom(RoomId room) { worldsupport::enter_room(qwv2::catalogue::ToIndex(room)); }

    // An instance of the object at (x, y), not solid, its create event run.
    static GMLInstance* Put(ObjectId object, double x, double y)
    {
        Value vx(x), vy(y), vo(object_index(object)), id;
        gml::instance_create(id.out(), vx.get(), vy.get(), vo.get());
        gml::GMLInstanceCore* core = gml::InstanceManager::Instance()->FindById(gml::value_to_int(id.get()));
        return core ? core->instance : nullptr;
    }

    // The map of an empty room with walls round it.
    static std::vector<std::string> WalledRoom(size_t rows, size_t columns)
    {
        std::vector<std::string> map(rows, std::string(columns, '.'));
        for (std::string& row : map) row.front() = row.back() = '#';
        map.front() = map.back() = std::string(columns, '#');
        return map;
    }

    // Builds the room of the map: its size, walls and the player; returns
    // the player (null when the map has none).
    GMLInstance* Draw(const std::vector<std::string>& map)
    {
        size_t columns = 0;
        for (const std::string& row : map) columns = std::max(columns, row.size());
        SetRoomSize(static_cast<double>(columns * kCell), static_cast<double>(map.size() * kCell));
        GMLInstance* player = nullptr;
        for (size_t r = 0; r < map.size(); ++r)
            for (size_t c = 0; c < map[r].size(); ++c) {
                const double x = static_cast<double>(c * kCell), y = static_cast<double>(r * kCell);
                if (map[r][c] == '#') Put(ObjectId::objWall, x, y);
                if (map[r][c] == '=') Put(ObjectId::objWallSecondary, x, y);
                if (map[r][c] == 'O') Put(ObjectId::objSolidObstacle, x, y);
                if (map[r][c] == 'P') player = Put(ObjectId::objPlayerWithUseKey, x + kCell / 2, y + kCell / 2);
            }
        return player;
    }

    static bool Alive(GMLInstance* instance) { return worldsupport::is_active_instance(instance); }
    static int32_t LiveCount(ObjectId object)
    {
        int32_t count = 0;
        script::with_object(object, [&count](GMLInstance* i) { count += Alive(i) ? 1 : 0; });
        return count;
    }

    static double X(GMLInstance* i) { return script::get(i, Builtin::x); }
    static double Y(GMLInstance* i) { return script::get(i, Builtin::y); }
    static double Var(GMLInstance* i, VariableId v) { return script::get(i, v); }
    static void SetVar(GMLInstance* i, VariableId v, double value) { script::set(i, v, value); }

    // Holds or releases the key a letter names, as the device reports it.
    static void HoldKey(char letter, bool held = true)
    {
        gml::InputManager::Instance()->SetKeyHeld(gml::InputManager::RuntimeKeyAt(letter).engineCode, held ? 1 : 0);
    }
    static void ReleaseAllKeys()
    {
        for (char letter : {'A', 'D', 'W', 'S'}) HoldKey(letter, false);
        HoldLook(false);
    }
    // Shift, the look action.
    static void HoldLook(bool held = true)
    {
        gml::InputManager::Instance()->SetKeyHeld(gml::InputManager::RuntimeKeyAt(16).engineCode, held ? 1 : 0);
        gml::InputManager::Instance()->SetKeyHeld(160, held ? 1 : 0);
    }
    static void SetDevice(int32_t device) { QWV2ActionMap::Instance()->SetLastDevice(device); }
    void SetLeftStick(float x, float y)
    {
        pad_->axes[4].value = x;
        pad_->axes[5].value = y;
        engine_->Update();
    }

    // The movement key globals as the characters' create sets them.
    static void DefaultKeys()
    {
        gml::value_set_string(script::global(GlobalSlot::key_left), TxString("A"));
        gml::value_set_string(script::global(GlobalSlot::key_right), TxString("D"));
        gml::value_set_string(script::global(GlobalSlot::key_up), TxString("W"));
        gml::value_set_string(script::global(GlobalSlot::key_down), TxString("S"));
    }

    // The sprite constants bound to their own indexes, except those listed
    // as missing from the data; then the tables built over them.
    static void BindSpritesExcept(std::initializer_list<int32_t> missing)
    {
        for (int32_t i = 0; i < qwv2::catalogue::kSpriteIdCount; ++i) {
            gml::GMLValue* constant = resource_constant(ResourceKind::Sprite, i);
            if (constant == nullptr) continue;
            gml::value_destroy(constant);
            gml::value_clear(constant);
            if (std::find(missing.begin(), missing.end(), i) == missing.end()) gml::value_set_real(constant, i);
        }
    }
    // Every sprite constant unbound again, as before the game start.
    static void UnbindSprites()
    {
        for (int32_t i = 0; i < qwv2::catalogue::kSpriteIdCount; ++i)
            if (gml::GMLValue* constant = resource_constant(ResourceKind::Sprite, i)) {
                gml::value_destroy(constant);
                gml::value_clear(constant);
            }
    }

    TxPCInputManager* engine_ = nullptr;
    inputtest::FakeController* pad_ = nullptr;
};

}  // namespace playertest
