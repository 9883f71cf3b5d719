/*
 * Keeps a handle to the newest session, dropping the previous one, and delivers queued failures.
 */
#include "engine/services/TxSessionManager.h"

TxSessionManager::~TxSessionManager() { current_.Release(); }

void TxSessionManager::Update() { failed_.Dispatch(); }

TxPointer<TxSession> TxDefaultSessionManager::CreateSession(TxStringView name)
{
    current_ = TxPointer<TxSession>(new TxDefaultSession(name));
    return current_;
}
