// The base of the application object. A program registers itself as the
// process's program and listens for quit requests on the system manager's
// quit channel; its main loop ends after the tick in which a quit was
// requested.
#pragma once

#include "engine/core/TxReferencedObject.h"
#include "engine/system/TxSystemEvent.h"
#include "engine/threads/TxIThreadHost.h"

#include <cstdint>

class TxProgram : public TxIThreadHost, public TxReferencedObject {
public:
    // Becomes the process's program and adds its quit listener to the system
    // manager's quit channel (when a system manager exists).
    TxProgram();
    // Removes the quit listener, requests quit and stops being the process's
    // program.
    ~TxProgram() override;

    TxProgram(const TxProgram&) = delete;
    TxProgram& operator=(const TxProgram&) = delete;

    // Runs the main loop on the calling thread.
    void Run() override;
    void RequestStop() override {}
    void OnDetach() override {}
    // The program has no thread of its own.
    bool IsRunning() override { return false; }

    // The process's program, or null.
    static TxProgram* GetInstance();
    // Asks the process's program, when there is one, to quit. Safe against a
    // program that is being destroyed on another thread at the same time.
    static void RequestQuitOfInstance();

    void RequestQuit();
    bool IsQuitRequested() const;

protected:
    // The program's loop; returns after the tick in which a quit was requested.
    virtual void MainLoop() = 0;

private:
    void OnQuitEvent(TxSystemEvent* event);

    int32_t quitRequested_ = 0;  // set by any thread, polled by the game thread
    bool listening_ = false;
};
