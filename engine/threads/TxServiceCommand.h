// TxServiceCommand<Allocator, Target, Signature, Stored>: a service command
// that calls one function with arguments stored in the command.
//   Allocator  where the command lives: an object with Allocate(size) and
//              Free(block) (TxAllocator<1> for the heap; an allocator whose
//              Free does nothing for commands of a frame's block).
//   Target     void for a free function; otherwise the object whose member
//              function is called, held as T* or as TxPointer<T>.
//   Signature  the function's type, R(P...).
//   Stored     void(S...): the types kept in the command, one per parameter,
//              each converted to its parameter when the call is made.
// Example, the deferred flush of a file held by a handle:
//   TxServiceCommand<TxAllocator<1>, TxPointer<TxFile>, void(), void()>
//       ::Create(file, &TxFile::Flush)
#pragma once

#include "engine/core/TxAllocator.h"
#include "engine/core/TxPointer.h"
#include "engine/threads/TxServiceCommandBase.h"

#include <cstddef>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

template <class Allocator, class Target, class Signature, class Stored>
class TxServiceCommand;

// How a command reaches the object of its member function.
template <class Handle>
struct TxServiceCommandTarget;

template <class T>
struct TxServiceCommandTarget<T*> {
    using Object = T;
    static T* Get(T* handle) { return handle; }
};

template <class T>
struct TxServiceCommandTarget<TxPointer<T>> {
    using Object = T;
    static T* Get(const TxPointer<T>& handle) { return handle.Get(); }
};

namespace tx_detail {

// The one instance of a stateless allocator such as TxAllocator<1>.
template <class Allocator>
Allocator& StatelessAllocator()
{
    static_assert(std::is_empty_v<Allocator>, "pass the allocator object explicitly");
    static Allocator instance;
    return instance;
}

// Places a T in memory of the allocator; null when it has none to give.
template <class T, class Allocator, class... Args>
T* PlaceCommand(Allocator& allocator, Args&&... args)
{
    static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned command");
    void* memory = allocator.Allocate(sizeof(T));
    if (memory == nullptr) return nullptr;
    return ::new (memory) T(allocator, std::forward<Args>(args)...);
}

}  // namespace tx_detail

// What a command calls: a free function, or a member function of a target.
template <class Target, class R, class... P>
struct TxServiceCommandCallee {
    using Object = typename TxServiceCommandTarget<Target>::Object;
    using Function = R (Object::*)(P...);

    template <class... A>
    void operator()(A&&... args)
    {
        Object* object = TxServiceCommandTarget<Target>::Get(target);
        if (object != nullptr && function != nullptr) (object->*function)(std::forward<A>(args)...);
    }

    Target target;
    Function function;
};

template <class R, class... P>
struct TxServiceCommandCallee<void, R, P...> {
    using Function = R (*)(P...);

    template <class... A>
    void operator()(A&&... args)
    {
        if (function != nullptr) function(std::forward<A>(args)...);
    }

    Function function;
};

template <class Allocator, class Target, class R, class... P, class... S>
class TxServiceCommand<Allocator, Target, R(P...), void(S...)> final : public TxServiceCommandBase {
    static_assert(sizeof...(P) == sizeof...(S), "one stored type per parameter");
    using Callee = TxServiceCommandCallee<Target, R, P...>;

public:
    // The free function (Target void) or the member function it calls.
    using Function = typename Callee::Function;

    static TxServiceCommand* Create(Allocator& allocator, Function function,
                                    S... stored) requires std::is_void_v<Target>
    {
        return tx_detail::PlaceCommand<TxServiceCommand>(allocator, Callee{function}, std::move(stored)...);
    }

    static TxServiceCommand* Create(Function function,
                                    S... stored) requires std::is_void_v<Target> && std::is_empty_v<Allocator>
    {
        return Create(tx_detail::StatelessAllocator<Allocator>(), function, std::move(stored)...);
    }

    template <class T = Target>
    static TxServiceCommand* Create(Allocator& allocator, T target, Function function,
                                    S... stored) requires(!std::is_void_v<T>)
    {
        return tx_detail::PlaceCommand<TxServiceCommand>(allocator, Callee{std::move(target), function},
                                                         std::move(stored)...);
    }

    template <class T = Target>
        static TxServiceCommand* Create(T target, Function function, S... stored) requires(!std::is_void_v<T>) &&
        std::is_empty_v<Allocator>
    {
        return Create(tx_detail::StatelessAllocator<Allocator>(), std::move(target), function, std::move(stored)...);
    }

    bool Execute() override
    {
        Call(std::index_sequence_for<S...>{});
        return true;
    }

    void Release() override
    {
        Allocator* allocator = allocator_;
        this->~TxServiceCommand();
        allocator->Free(this);
    }

private:
    template <class T, class A, class... Args>
    friend T* tx_detail::PlaceCommand(A&, Args&&...);

    TxServiceCommand(Allocator& allocator, Callee&& callee, S&&... stored)
        : callee_(std::move(callee)), allocator_(&allocator), stored_(std::move(stored)...)
    {
    }
    ~TxServiceCommand() override = default;

    template <size_t... I>
    void Call(std::index_sequence<I...>)
    {
        callee_(static_cast<P>(std::get<I>(stored_))...);
    }

    Callee callee_;
    Allocator* allocator_;
    std::tuple<S...> stored_;
};

// The heap form: commands queued for the game thread by other threads.
template <class Target, class Signature, class Stored>
using TxHeapServiceCommand = TxServiceCommand<TxAllocator<1>, Target, Signature, Stored>;
