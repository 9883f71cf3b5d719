// The runtime-side record of an instance. The instance manager's lists, the
// collision pass and the draw walk work on it; it mirrors as plain numbers
// the built-in variables those passes need, carries the links of the two
// ordered lists and the destroyed and deactivated flags, and caches the
// sprite manager's slot for the sprite it is stepped and drawn with.
//
// Cores come from the core pool; the instance manager registers, re-sorts
// and unregisters them. Every setter below writes the script record's
// variable first and then this copy, so both stay equal.
#pragma once

#include <cstdint>

namespace gml {

class GMLInstance;
class ResidentRoom;
struct CollisionShape;
struct SpriteSlot;

class GMLInstanceCore {
public:
    // Empty record: pointers null, ids, serial and the three spare words -1,
    // numbers 0, gravity direction 270, no sprite slot (slotSprite -1).
    GMLInstanceCore();
    // Tears the record down (see TearDown).
    ~GMLInstanceCore();

    GMLInstanceCore(const GMLInstanceCore&) = delete;
    GMLInstanceCore& operator=(const GMLInstanceCore&) = delete;

    // Gives a held sprite slot back to the sprite manager and clears the
    // link to the script record.
    void TearDown();

    // --- write-through setters -------------------------------------------
    // depth variable = d, then the (truncated) variable re-sorts the core.
    void SetDepthValue(int32_t d);
    // imageIndex = v when it differs; no collision mark.
    void SetImageIndex(double v);
    // Queues the collision shape with the collision manager once; past a
    // full dirty list the shape is only flagged.
    void MarkCollisionDirty();
    // After a write of solid: a solid instance's shape is listed among those
    // that may count as solid in its cells (CollisionManager::MayCountAsSolid).
    void SolidityWritten();
    void SetPosition(double newX, double newY);
    void SetX(double value);
    void SetY(double value);
    void SetXPrevious(double value);
    void SetYPrevious(double value);
    void SetRoom(ResidentRoom* newRoom) { room = newRoom; }
    void SetSpeed(double value);
    void SetMotion(double h, double v);
    void SetDirection(double value);
    // spriteIndex = sprite (shape marked dirty when changed); the script
    // record's sprite_index is not touched.
    void SetSpriteIndexRaw(int32_t sprite);

    // --- sprite slot cache -------------------------------------------------
    // Gives the cached slot back when it no longer matches spriteIndex and
    // prepares the next fetch (run by the step and the draw).
    void SyncSpriteSlot();
    // Fetches the slot for slotSprite once (run by the step only).
    void FetchSpriteSlot();
    // True when spriteSlot was a level-atlas slot that a change of level
    // atlas has freed since it was taken.
    bool SlotFreedUnderneath() const;

    // --- event senders (defined with the event delivery) -------------------
    void SendCreate();
    void SendDestroy();
    void SendAlarm(int32_t index);
    void BeginStep();
    void Step();
    void EndStep();
    void SendCollision(int32_t otherObject, GMLInstanceCore* other);
    void SendKeyboard(int32_t key);
    void SendKeyPress(int32_t key);
    void SendKeyRelease(int32_t key);
    void SendMouseHeld(int32_t button);
    void SendMousePressed(int32_t button);
    void SendMouseReleased(int32_t button);
    void SendGlobalMouseHeld(int32_t button);
    void SendGlobalMousePressed(int32_t button);
    void SendGlobalMouseReleased(int32_t button);
    void SendMouseWheelUp();
    void SendMouseWheelDown();
    void SendOutsideRoom();
    void SendGameStart();
    void SendRoomStart();
    void SendRoomEnd();
    bool PerformEvent(int32_t type, int32_t subtype);
    void SendDraw();

    bool IsLive() const { return !destroyed && !deactivated; }

    CollisionShape* shape = nullptr;
    SpriteSlot* spriteSlot = nullptr;
    int32_t slotSprite = -1;
    uint8_t slotResolved = 0;
    // Whether spriteSlot came from the level atlas, and the sprite manager's
    // level generation when it was taken: a change of level atlas frees
    // such slots under their holders.
    uint8_t slotOnLevelAtlas = 0;
    uint32_t slotLevelGeneration = 0;
    GMLInstance* instance = nullptr;
    int32_t id = -1;
    int32_t objectIndex = -1;
    int32_t parentIndex = -1;
    ResidentRoom* room = nullptr;
    int32_t spare = -1;
    int32_t savedSecond = -1;  // kept with the core's saved state
    int32_t savedThird = -1;   // kept with the core's saved state
    int32_t serial = -1;
    double hspeed = 0.0;
    double vspeed = 0.0;
    double speed = 0.0;
    double direction = 0.0;
    int32_t solid = 0;
    int32_t depth = 0;
    double x = 0.0;
    double y = 0.0;
    double xprevious = 0.0;
    double yprevious = 0.0;
    double friction = 0.0;
    double gravity = 0.0;
    double gravityDirection = 270.0;
    double imageAngle = 0.0;
    double imageXScale = 0.0;
    double imageYScale = 0.0;
    int32_t visible = 0;
    double imageIndex = 0.0;
    int32_t spriteIndex = 0;
    int32_t maskIndex = 0;
    double imageAlpha = 0.0;
    int32_t persistent = 0;
    uint8_t destroyed = 0;
    uint8_t deactivated = 0;
    GMLInstanceCore* nextByObject = nullptr;
    GMLInstanceCore* prevByObject = nullptr;
    GMLInstanceCore* nextByDepth = nullptr;
    GMLInstanceCore* prevByDepth = nullptr;
};

// The room a core belongs to (used by the room walks).
inline ResidentRoom* get_ninth_member(const GMLInstanceCore* core) { return core->room; }

}  // namespace gml
