// Iteration for the scripting language's `with` statement. Compiled code
// turns the statement's value into an iterator and runs its block once per
// instance handed out, with that instance as self and the enclosing self as
// other, skipping instances that are destroyed or deactivated:
//
//     WithIterator it = with_iterator_create(&value);
//     while (with_iterator_has_more(it)) {
//         GMLInstance* i = with_iterator_current(it);
//         if (with_instance_active(i)) block(i, self);
//         with_iterator_advance(it);
//     }
//     with_iterator_release(it);
//
// Over an object, the iterator walks the object's own instance list (which
// also holds its descendants' instances). It is registered with the list,
// so instances removed during the block (destroyed, deactivated) move the
// walk along with them and every remaining instance is still reached once;
// instances added during the block are not visited. Over an instance id,
// self or other, it hands out that one instance.
#pragma once

#include <cstdint>

#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/value/GMLValue.h"

namespace gml {

class GMLInstance;
class GMLObject;

class IGMLIteratorData {
public:
    virtual ~IGMLIteratorData() = default;
    virtual void Advance() = 0;
    virtual bool HasMore() = 0;
    virtual GMLInstance* Current() = 0;
};

// Walks an object's instance list with an iterator registered with it.
template <class Object>
class InstanceListGMLIteratorData final : public IGMLIteratorData {
public:
    explicit InstanceListGMLIteratorData(Object& object) : list(&object.instances), position(list->Begin())
    {
        list->RegisterIterator(&position);
    }
    ~InstanceListGMLIteratorData() override { list->UnregisterIterator(&position); }
    InstanceListGMLIteratorData(const InstanceListGMLIteratorData&) = delete;
    InstanceListGMLIteratorData& operator=(const InstanceListGMLIteratorData&) = delete;

    void Advance() override { position.Advance(); }
    bool HasMore() override { return position.HasMore(); }
    GMLInstance* Current() override { return position.Current(); }

    InstanceList* list;
    InstanceListIterator position;
};

// Hands out one instance, named by its id, at most once.
class ValueGMLIteratorData final : public IGMLIteratorData {
public:
    // id < 0: nothing to hand out.
    explicit ValueGMLIteratorData(int32_t id);
    ~ValueGMLIteratorData() override;
    ValueGMLIteratorData(const ValueGMLIteratorData&) = delete;
    ValueGMLIteratorData& operator=(const ValueGMLIteratorData&) = delete;

    void Advance() override {}
    // True once, while the visit has not been handed out.
    bool HasMore() override
    {
        const bool more = pending != 0;
        pending = 0;
        return more;
    }
    // The instance the id names now (null once it was freed).
    GMLInstance* Current() override;

    GMLValue target;
    uint8_t pending = 0;
};

// Owns one iterator (or none). Move-only.
class WithIterator {
public:
    WithIterator() = default;
    explicit WithIterator(IGMLIteratorData* data) : data_(data) {}
    WithIterator(WithIterator&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }
    WithIterator& operator=(WithIterator&& other) noexcept;
    ~WithIterator() { Release(); }
    WithIterator(const WithIterator&) = delete;
    WithIterator& operator=(const WithIterator&) = delete;

    IGMLIteratorData* Data() const { return data_; }
    void Release();

private:
    IGMLIteratorData* data_ = nullptr;
};

// With n = the value's scalar view truncated toward zero:
//   0 <= n < object count          -> the object's instance list;
//   n, taken unsigned, above 99999 -> the instance registered under id n
//                                      (every negative n names none);
//   anything else                   -> nothing.
// with_iterator_from_value takes the value by copy and releases it.
WithIterator with_iterator_create(const GMLValue* value);
WithIterator with_iterator_from_value(GMLValue value);
// Over one instance (self or other of compiled code); nothing for null.
WithIterator with_iterator_from_instance(const GMLInstance* instance);

bool with_iterator_has_more(WithIterator& it);
GMLInstance* with_iterator_current(WithIterator& it);
WithIterator& with_iterator_advance(WithIterator& it);
void with_iterator_release(WithIterator& it);

// Whether the block runs for an instance handed out: it exists and is
// neither destroyed nor deactivated.
bool with_instance_active(const GMLInstance* instance);

}  // namespace gml
