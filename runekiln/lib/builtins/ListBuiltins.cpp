/*
 * Gives scripts growable lists of values, addressed by id. Apart from creating and destroying,
 * each function resolves its id through find_list and hands the work to the ValueList, so what
 * happens to a bad index is decided there. Lists live in the registry's pool until ds_list_destroy
 * frees them.
 */
#include "runekiln/lib/builtins/ListBuiltins.h"

#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/containers/ValueList.h"
#include "runekiln/lib/handles/HandleRegistry.h"

namespace gml {

namespace {

// Null for a missing registry as well as for an unknown id.
ValueList* find_list(const GMLValue* id)
{
    HandleRegistry* registry = HandleRegistry::Instance();
    return registry ? registry->Lists().Get(arg_int(id)) : nullptr;
}

}  // namespace

GMLValue* ds_list_create(GMLValue* result)
{
    // A headless runtime may run scripts without the handle pools.
    HandleRegistry* registry = HandleRegistry::Instance();
    if (!registry) return value_init_real(result, -1.0);
    ValueList* list = registry->Lists().Create();
    return value_init_real(result, static_cast<double>(list->id));
}

GMLValue* ds_list_destroy(GMLValue* result, const GMLValue* list)
{
    HandleRegistry::Get().Lists().Free(arg_int(list));
    return neutral_result(result);
}

GMLValue* ds_list_clear(GMLValue* result, const GMLValue* list)
{
    if (ValueList* l = find_list(list)) l->Clear();
    return neutral_result(result);
}

GMLValue* ds_list_copy(GMLValue* result, const GMLValue* list, const GMLValue* source)
{
    ValueList* to = find_list(list);
    ValueList* from = find_list(source);
    // Both ids must resolve, otherwise the target stays as it was.
    if (to && from) to->AppendAll(*from);
    return neutral_result(result);
}

GMLValue* ds_list_add(GMLValue* result, const GMLValue* list, const GMLValue* value)
{
    if (ValueList* l = find_list(list)) l->Add(value);
    return neutral_result(result);
}

GMLValue* ds_list_delete(GMLValue* result, const GMLValue* list, const GMLValue* index)
{
    if (ValueList* l = find_list(list)) l->DeleteAt(arg_int(index));
    return neutral_result(result);
}

GMLValue* ds_list_find_value(GMLValue* result, const GMLValue* list, const GMLValue* index)
{
    ValueList* l = find_list(list);
    if (!l) return neutral_result(result);
    // ValueAt writes into result itself, so its return value is passed straight on.
    return l->ValueAt(result, arg_int(index));
}

GMLValue* ds_list_size(GMLValue* result, const GMLValue* list)
{
    ValueList* l = find_list(list);
    // An unknown list answers 0, just like an empty one; the size alone cannot tell them apart.
    return value_init_real(result, l ? static_cast<double>(l->Size()) : 0.0);
}

GMLValue* ds_list_sort(GMLValue* result, const GMLValue* list, const GMLValue* ascending)
{
    // Any number above zero counts as true, so 0.5 does, while 0 and -1 do not.
    if (ValueList* l = find_list(list)) l->Sort(arg_real(ascending) > 0.0);
    return neutral_result(result);
}

}  // namespace gml
