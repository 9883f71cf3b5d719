// The body of an engine thread and its stop protocol. A TxThread only starts,
// names, prioritises, joins or detaches the operating-system thread; what the
// thread does, and how it is asked to finish, belongs to its host.
#pragma once

class TxIThreadHost {
public:
    virtual ~TxIThreadHost() = default;

    // The thread's body, called once on the new thread.
    virtual void Run() = 0;
    // Asks the body to finish; called by TxThread::Join while IsRunning.
    virtual void RequestStop() = 0;
    // Called when the thread is detached while the body still runs.
    virtual void OnDetach() {}
    virtual bool IsRunning() = 0;
};
