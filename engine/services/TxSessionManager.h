// Creates sessions and collects the sessions that can no longer run: a
// failing session posts itself to the manager's list, and the manager's
// Update delivers the list on the game thread to whoever listens.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxStringView.h"
#include "engine/services/TxSession.h"
#include "engine/system/TxSingleton.h"
#include "engine/threads/TxEventList.h"

class TxSessionManager : public TxSingleton<TxSessionManager> {
public:
    // Releases the current session and the pending failures.
    ~TxSessionManager() override;

    bool Init() override { return true; }
    bool Shutdown() override { return true; }
    // Delivers the failed sessions posted since the last update.
    virtual void Update();
    // Makes a session with the name; it becomes the current session.
    virtual TxPointer<TxSession> CreateSession(TxStringView name) = 0;

    TxEventList<TxPointer<TxSession>>& FailedSessions() { return failed_; }
    TxPointer<TxSession> GetCurrentSession() const { return current_; }

protected:
    TxEventList<TxPointer<TxSession>> failed_;
    TxPointer<TxSession> current_;
};

// The platform's session manager: makes TxDefaultSessions.
class TxDefaultSessionManager : public TxSessionManager {
public:
    TxPointer<TxSession> CreateSession(TxStringView name) override;
};
