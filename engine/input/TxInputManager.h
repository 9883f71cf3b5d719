// The process-wide input manager. It owns the live controllers and their ids,
// refreshes them once per frame on the game thread, announces controllers
// that come and go, keeps shortcuts to the first mouse, keyboard and gamepad
// and to the controller of each player slot, and answers the state queries
// of the game's action map and script natives. It also owns the table that
// turns gamepad control names ("Stick Left Horizontal") into control codes.
//
// Control code: 16 bits, element kind in the low byte, element index in the
// high byte; 0xFF00 names no control.
//
// The registry calls take the manager's lock; the state queries take none and
// report the state of the last Update. Listeners of the three channels are
// called on the game thread at the end of Update.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/input/TxController.h"
#include "engine/input/TxControllerEvents.h"
#include "engine/system/TxSingleton.h"
#include "engine/system/TxSystemEvent.h"
#include "engine/threads/TxEventList.h"
#include "platform/Sync.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TxSystemManager;

class TxInputManager : public TxSingleton<TxInputManager> {
    friend class TxInputRefresh;

public:
    // The user id of a controller paired with no user.
    static constexpr uint64_t kNoUser = ~uint64_t(0);
    static constexpr uint16_t kNoControl = 0xFF00;
    static constexpr int32_t kPlayerSlotCount = 4;
    // Mouse axes: pointer x and y, this frame's horizontal and vertical wheel
    // movement in notches.
    static constexpr int32_t kMouseAxisX = 0;
    static constexpr int32_t kMouseAxisY = 1;
    static constexpr int32_t kMouseAxisWheelX = 2;
    static constexpr int32_t kMouseAxisWheelY = 3;

    TxInputManager();
    // Releases the shortcuts, then the channels, the maps and the lock.
    ~TxInputManager() override;

    // Listens on the system manager's channels 2 and 3 (when there is one)
    // and fills the button-name table; true.
    bool Init() override;
    // Stops listening; true.
    bool Shutdown() override;
    // Game thread, once per frame: updates every controller in id order,
    // refreshes the shortcuts, then delivers the added, removed and pairing
    // events, in that order.
    virtual void Update();
    // Whether the services are being updated again in the middle of a frame
    // (a present or a graphics reset from script code): the keyboard and the
    // mouse then keep the frame's copy of their presses, so a key or button
    // pressed and released since the frame's update still reads as down
    // when the step comes to it. Game thread; set by a TxInputRefresh.
    static bool IsRefreshing() { return refreshing_; }
    // Hooks on the system manager's channels 2 and 3; nothing here.
    virtual void OnSystemEvent2(TxSystemEvent* event) {}
    virtual void OnSystemEvent3(TxSystemEvent* event) {}

    // --- registry -----------------------------------------------------------
    // Stores the handle under its controller's id (replacing any) and posts
    // it to the added channel.
    void AddController(const TxPointer<TxController>& controller);
    // Forgets the controller's id and its pairings and posts the handle to
    // the removed channel.
    void RemoveController(const TxPointer<TxController>& controller);
    // The next id that no live controller holds; ids only grow.
    int32_t AllocateControllerId();
    TxPointer<TxController> GetControllerById(int32_t id);
    // Kind 0: the first controller in id order; else the first of the kind.
    TxPointer<TxController> FindController(int32_t kind);
    // Append in id order; answer how many were appended.
    int32_t ListControllers(std::vector<TxPointer<TxController>>& controllers);
    int32_t ListControllersOfKind(int32_t kind, std::vector<TxPointer<TxController>>& controllers);
    // The controller of a player slot: the player's own list when the player
    // manager knows the player and the list is long enough, else the slot's
    // gamepad in id order (slot 0 the first). Empty when neither.
    TxPointer<TxController> GetPlayerController(int32_t slot);
    // The user paired with the controller, or kNoUser.
    uint64_t GetUserForController(int32_t id);
    // The control code of a gamepad control name (exact, case-sensitive), or
    // kNoControl.
    uint16_t LookupButtonName(const char* name);
    void LookupButtonName(const char* name, uint16_t* code);

    // --- state of the last Update -------------------------------------------
    int IsKeyDown(int32_t code) const;
    // 0 left, 1 middle, 2 right, 3 and 4 the side buttons.
    int IsMouseButtonDown(int32_t button) const;
    void GetMousePosition(float& x, float& y) const;
    // Game thread: puts the mouse at a point of the window, as its position
    // from the next Update on, and the window's cursor there with it. Nothing
    // without a window's mouse.
    virtual void PlacePointer(float x, float y) {}
    // This frame's vertical wheel movement is below / above 0.
    int IsWheelDown() const;
    int IsWheelUp() const;
    // 1.0 or 0.0: the button (code >> 8) of the player slot's controller.
    float GetPadButton(int32_t slot, int32_t code) const;
    // The axis (code >> 8) of the player slot's controller; 0 when missing.
    float GetPadAxis(int32_t slot, int32_t code) const;
    // The shortcuts themselves.
    TxPointer<TxController> GetFirstMouse() const { return firstMouse_; }
    TxPointer<TxController> GetFirstKeyboard() const { return firstKeyboard_; }
    TxPointer<TxController> GetFirstGamepad() const { return firstGamepad_; }
    TxPointer<TxController> GetSlotController(int32_t slot) const;

    // --- channels -----------------------------------------------------------
    TxEventList<TxPointer<TxController>>& ControllerConnectedEvents() { return added_; }
    TxEventList<TxPointer<TxController>>& ControllerDisconnectedEvents() { return removed_; }
    TxEventList<TxControllerUserEvent>& ControllerUserChangedEvents() { return pairing_; }

protected:
    // Step 4 of Update.
    void DeliverControllerEvents();

    // Guards the button names and the three maps.
    platform::CriticalSection lock_;
    std::map<std::string, uint16_t> buttonNames_;
    int32_t nextControllerId_ = 0;
    std::map<int32_t, TxPointer<TxController>> controllers_;
    std::map<int32_t, uint64_t> controllerUsers_;
    std::map<uint64_t, int32_t> userControllers_;

private:
    // Under lock_: the first controller of the kind (0: any) in id order.
    TxPointer<TxController> FindControllerLocked(int32_t kind);
    // The slot-th gamepad in id order.
    TxPointer<TxController> FindGamepadByPosition(int32_t slot);
    void RefreshShortcuts();
    void StopListening();

    TxEventList<TxPointer<TxController>> added_;
    TxEventList<TxPointer<TxController>> removed_;
    TxEventList<TxControllerUserEvent> pairing_;
    TxPointer<TxController> slotControllers_[kPlayerSlotCount];
    TxPointer<TxController> firstMouse_;
    TxPointer<TxController> firstKeyboard_;
    TxPointer<TxController> firstGamepad_;

    // Elements of the shortcuts, looked up once per Update; they live as long
    // as the shortcut handles above.
    const TxButtonSetElement* keyboardButtons_ = nullptr;
    const TxButtonSetElement* mouseButtons_ = nullptr;
    const TxAxisElement* mouseX_ = nullptr;
    const TxAxisElement* mouseY_ = nullptr;
    const TxAxisElement* mouseWheelY_ = nullptr;
    const TxButtonSetElement* slotButtons_[kPlayerSlotCount] = {};

    // The controllers being updated; kept to reuse its storage.
    std::vector<TxPointer<TxController>> updating_;
    TxSystemManager* systemListened_ = nullptr;

    static inline bool refreshing_ = false;
};

// While it lives, engine input updates are refreshes in the middle of a
// frame (TxInputManager::IsRefreshing).
class TxInputRefresh {
public:
    TxInputRefresh() : was_(TxInputManager::refreshing_) { TxInputManager::refreshing_ = true; }
    ~TxInputRefresh() { TxInputManager::refreshing_ = was_; }
    TxInputRefresh(const TxInputRefresh&) = delete;
    TxInputRefresh& operator=(const TxInputRefresh&) = delete;

private:
    bool was_;
};
