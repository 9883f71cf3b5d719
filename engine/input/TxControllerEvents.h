// The event of the input manager's pairing channel: a controller handed to
// another user; either user may be empty. (Controllers that come and go
// travel on their channels as their handles alone.)
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/input/TxController.h"
#include "engine/services/TxUser.h"

struct TxControllerUserEvent {
    TxPointer<TxController> controller;
    TxPointer<TxUser> newUser;
    TxPointer<TxUser> previousUser;
};
