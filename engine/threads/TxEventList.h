// An event channel: any thread posts events; the owner delivers all pending
// events, in posting order, to every listener, in registration order, on its
// own thread (Dispatch). No lock of the list is held while a listener runs,
// so a listener may post to the same list (delivered at the next dispatch).
//
// Listeners are {context, member function of the context taking a pointer to
// the event}; the same pair may be registered twice.
//
// Changes during delivery: each event goes to the listeners registered when
// its delivery begins. A listener added meanwhile receives the following
// events; a listener removed meanwhile is not called again, not even for the
// rest of the current event. A listener may add or remove listeners of the
// list it is called from, itself included.
//
// RemoveListener waits until no other thread is inside a call of the removed
// listener, so its context may be destroyed as soon as it returns. Calls on
// the removing thread itself (a listener removing itself) are not waited for.
// The remover must therefore not hold a lock that the listener takes.
#pragma once

#include "platform/Sync.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

// The calls of listeners in progress on the current thread, innermost first.
class TxEventListCalls {
protected:
    struct Frame {
        const void* listener;
        Frame* outer;
    };

    static int32_t CallsOnThisThread(const void* listener)
    {
        int32_t count = 0;
        for (Frame* frame = current_; frame != nullptr; frame = frame->outer)
            if (frame->listener == listener) ++count;
        return count;
    }

    static inline thread_local Frame* current_ = nullptr;
};

template <class T>
class TxEventList : private TxEventListCalls {
public:
    TxEventList() = default;
    TxEventList(const TxEventList&) = delete;
    TxEventList& operator=(const TxEventList&) = delete;

    // Destroys the pending events (releasing any handles they hold).
    ~TxEventList()
    {
        for (Listener* listener : listeners_) delete listener;
    }

    // Appends the pair; callback is a member function of C taking T* or
    // const T* (its result is ignored).
    template <class C, class R, class E>
    requires std::is_same_v<std::remove_const_t<E>, T>
    void AddListener(C* context, R (C::*callback)(E*))
    {
        auto* listener = new Listener{context, StoreMethod(callback), &Invoke<C, R, E>, 1, 0, false};
        platform::ScopedLock guard(listenersLock_);
        listeners_.push_back(listener);
    }

    // Removes the first entry with this context and callback, keeping the
    // order of the rest, and waits for calls of it on other threads to end.
    // Answers whether an entry was found.
    template <class C, class R, class E>
    requires std::is_same_v<std::remove_const_t<E>, T>
    bool RemoveListener(C* context, R (C::*callback)(E*))
    {
        const void* key = context;
        const MethodBytes method = StoreMethod(callback);
        Thunk thunk = &Invoke<C, R, E>;
        platform::ScopedLock guard(listenersLock_);
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            Listener* listener = *it;
            if (listener->context != key || listener->thunk != thunk ||
                std::memcmp(listener->method.bytes, method.bytes, sizeof method.bytes) != 0)
                continue;
            listeners_.erase(it);
            listener->removed = true;
            const int32_t mine = CallsOnThisThread(listener);
            while (listener->calls > mine) left_.Sleep(listenersLock_, platform::kInfinite);
            Unref(listener);
            return true;
        }
        return false;
    }

    // Any thread: queues a copy of the event for the next dispatch.
    void Post(const T& event)
    {
        platform::ScopedLock guard(eventsLock_);
        pending_.push_back(event);
    }

    void Post(T&& event)
    {
        platform::ScopedLock guard(eventsLock_);
        pending_.push_back(std::move(event));
    }

    // The owner's thread: delivers the events posted before the call, each to
    // every listener before the next, then destroys them.
    void Dispatch()
    {
        std::vector<T> events;
        {
            platform::ScopedLock guard(eventsLock_);
            events.swap(pending_);
        }
        std::vector<Listener*> snapshot;
        for (T& event : events) {
            {
                platform::ScopedLock guard(listenersLock_);
                snapshot = listeners_;
                for (Listener* listener : snapshot) ++listener->refs;
            }
            for (Listener* listener : snapshot) Deliver(listener, &event);
            platform::ScopedLock guard(listenersLock_);
            for (Listener* listener : snapshot) Unref(listener);
        }
    }

    int32_t ListenerCount()
    {
        platform::ScopedLock guard(listenersLock_);
        return static_cast<int32_t>(listeners_.size());
    }

    int32_t PendingCount()
    {
        platform::ScopedLock guard(eventsLock_);
        return static_cast<int32_t>(pending_.size());
    }

private:
    // A member-function pointer of any class, kept as its bytes.
    struct AnyClass {};
    struct MethodBytes {
        alignas(void (AnyClass::*)()) unsigned char bytes[2 * sizeof(void*)];
    };
    using Thunk = void (*)(void* context, const MethodBytes& method, T* event);

    template <class M>
    static MethodBytes StoreMethod(M method)
    {
        static_assert(sizeof(M) <= sizeof(MethodBytes::bytes), "member-function pointer too large");
        MethodBytes stored{};
        std::memcpy(stored.bytes, &method, sizeof(M));
        return stored;
    }

    struct Listener {
        void* context;
        MethodBytes method;
        Thunk thunk;
        int32_t refs;   // the list's entry and each delivery's snapshot
        int32_t calls;  // calls in progress, on any thread
        bool removed;
    };

    template <class C, class R, class E>
    static void Invoke(void* context, const MethodBytes& method, T* event)
    {
        R (C::*callback)(E*);
        std::memcpy(&callback, method.bytes, sizeof callback);
        (static_cast<C*>(context)->*callback)(event);
    }

    void Deliver(Listener* listener, T* event)
    {
        {
            platform::ScopedLock guard(listenersLock_);
            if (listener->removed) return;
            ++listener->calls;
        }
        Frame frame{listener, current_};
        current_ = &frame;
        listener->thunk(listener->context, listener->method, event);
        current_ = frame.outer;
        platform::ScopedLock guard(listenersLock_);
        if (--listener->calls == 0 && listener->removed) left_.WakeAll();
    }

    // Under listenersLock_.
    static void Unref(Listener* listener)
    {
        if (--listener->refs == 0) delete listener;
    }

    platform::CriticalSection listenersLock_;
    platform::ConditionVariable left_;  // a removed listener's last call ended
    std::vector<Listener*> listeners_;
    platform::CriticalSection eventsLock_;
    std::vector<T> pending_;
};
