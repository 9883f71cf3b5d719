// Base of every engine and runtime manager: one process-wide instance per
// manager class, created (constructed, then Init) and destroyed (Shutdown,
// then deleted) in the fixed orders of the engine's start-up and shutdown.
// The instance pointer is set and cleared on one thread, but read on others
// (the main thread's window procedure, the worker and graphics threads): it
// is published atomically, once the instance has run its Init.
//
// Two ways to reach the instance: Get() for a manager that must exist where
// it is asked for (every manager the loader makes, from the end of loading
// to the start of shutdown), which stops the program naming the missing
// manager; Instance() where absence is legal (start-up, shutdown, optional
// services), and the caller checks for null.
#pragma once

#include <atomic>
#include <typeinfo>
#include <utility>

// Stops the program: "missing manager: NAME (asked for at FILE:LINE)" on
// standard error, then abort().
[[noreturn]] void TxMissingManager(const std::type_info& manager, const char* file, unsigned line);

template <class T>
class TxSingleton {
public:
    TxSingleton() = default;
    TxSingleton(const TxSingleton&) = delete;
    TxSingleton& operator=(const TxSingleton&) = delete;
    virtual ~TxSingleton() = default;

    virtual bool Init() = 0;
    virtual bool Shutdown() = 0;

    // The instance, or null when there is none.
    static T* Instance() { return s_instance.load(std::memory_order_acquire); }

    // The instance of a manager that must exist; stops the program with the
    // manager's name and the caller's file and line when it does not. The
    // call site comes from the compiler's __builtin_FILE and __builtin_LINE,
    // which, as default arguments, name the caller (GCC and Clang both have
    // them; std::source_location needs a builtin that clang-14 lacks).
    static T& Get(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE())
    {
        T* object = Instance();
        if (object == nullptr) [[unlikely]]
            TxMissingManager(typeid(T), file, line);
        return *object;
    }

    // Constructs Concrete and runs its Init when no instance exists; the
    // pointer is stored whatever Init answers. Returns Init's result, or
    // false when an instance already existed.
    template <class Concrete = T, class... Args>
    static bool Create(Args&&... args)
    {
        if (Instance()) return false;
        Concrete* object = new Concrete(std::forward<Args>(args)...);
        bool ok = object->Init();
        s_instance.store(object, std::memory_order_release);
        return ok;
    }

    // Shuts the instance down, clears the pointer and deletes the object.
    // Returns Shutdown's result, or false when there was no instance.
    static bool Destroy()
    {
        T* object = Instance();
        if (!object) return false;
        bool ok = object->Shutdown();
        s_instance.store(nullptr, std::memory_order_release);
        delete object;
        return ok;
    }

protected:
    // Lets a manager that is made some other way (a test double, an object
    // whose Init must see its own instance) register itself.
    static void SetInstance(T* object) { s_instance.store(object, std::memory_order_release); }

private:
    static inline std::atomic<T*> s_instance{nullptr};
};
