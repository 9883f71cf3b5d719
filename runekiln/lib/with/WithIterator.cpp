/*
 * Builds the iterators behind a with loop and steps them for the script code. A value naming an
 * object walks that object's instance list, and any other target becomes an iterator over one
 * instance id or over nothing. WithIterator owns its data, and the free functions accept an
 * iterator that has been released or moved from.
 */
#include "runekiln/lib/with/WithIterator.h"

#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/object/InstanceResolve.h"

namespace gml {

namespace {

constexpr uint32_t kLastObjectLikeNumber = 99999;

}  // namespace

// A negative id leaves the target Undefined and sets nothing pending, which is how an empty loop
// is made.
ValueGMLIteratorData::ValueGMLIteratorData(int32_t id)
{
    value_clear(&target);
    if (id >= 0) {
        value_init_real(&target, id);
        pending = 1;
    }
}

ValueGMLIteratorData::~ValueGMLIteratorData() { value_release(&target); }

// Only the id is stored, so the instance is looked up on each call and the result can become null
// during the loop.
GMLInstance* ValueGMLIteratorData::Current()
{
    if (value_tag(&target) == ValueTag::Undefined) return nullptr;
    return value_to_instance(&target);
}

WithIterator& WithIterator::operator=(WithIterator&& other) noexcept
{
    // Without this check, moving an iterator onto itself would delete its own data.
    if (this != &other) {
        Release();
        data_ = other.data_;
        other.data_ = nullptr;
    }
    return *this;
}

void WithIterator::Release()
{
    delete data_;
    // Clearing the pointer lets Release run again, for instance after with_iterator_release,
    // without a second delete.
    data_ = nullptr;
}

WithIterator with_iterator_create(const GMLValue* value)
{
    const int32_t n = value ? value_to_int(value) : -4;
    if (n >= 0 && n < object_count()) {
        GMLObject* object = value_to_object(value);
        if (object) return WithIterator(new InstanceListGMLIteratorData<GMLObject>(*object));
        return WithIterator(new ValueGMLIteratorData(-1));
    }
    // The cast turns negative numbers into large ones: -4 becomes 4294967292 and is resolved as an
    // instance, like 100000 and up. Numbers from object_count() to 99999 give an empty loop.
    if (static_cast<uint32_t>(n) > kLastObjectLikeNumber) {
        const GMLInstance* instance = value_to_instance(value);
        return WithIterator(new ValueGMLIteratorData(instance ? instance->id : -1));
    }
    return WithIterator(new ValueGMLIteratorData(-1));
}

WithIterator with_iterator_from_value(GMLValue value)
{
    WithIterator it = with_iterator_create(&value);
    // The argument is used up here, after the iterator has taken what it needs from it.
    value_release(&value);
    return it;
}

WithIterator with_iterator_from_instance(const GMLInstance* instance)
{
    return WithIterator(new ValueGMLIteratorData(instance ? instance->id : -1));
}

bool with_iterator_has_more(WithIterator& it) { return it.Data() && it.Data()->HasMore(); }

GMLInstance* with_iterator_current(WithIterator& it) { return it.Data() ? it.Data()->Current() : nullptr; }

WithIterator& with_iterator_advance(WithIterator& it)
{
    if (it.Data()) it.Data()->Advance();
    return it;
}

void with_iterator_release(WithIterator& it) { it.Release(); }

// Having a core is not enough: a destroyed or deactivated instance can still have one.
bool with_instance_active(const GMLInstance* instance)
{
    return instance && instance->core && !instance->core->destroyed && !instance->core->deactivated;
}

}  // namespace gml
