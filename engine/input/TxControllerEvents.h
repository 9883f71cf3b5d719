// The events of the input manager's controller lists (a connected
// controller travels as its handle alone).
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/input/TxController.h"
#include "engine/services/TxUser.h"

// A controller was disconnected.
struct TxControllerRemovedEvent {
    TxPointer<TxController> controller;
};

// A controller was handed to another user; either user may be empty.
struct TxControllerUserEvent {
    TxPointer<TxController> controller;
    TxPointer<TxUser> newUser;
    TxPointer<TxUser> previousUser;
};
