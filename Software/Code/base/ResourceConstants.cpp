/*
 * Keeps one static script value per named resource index and fills it from the handle registry.
 * Lookup and binding share one vector per kind, sized on first use, so a pointer handed out before
 * a bind sees the value stored later. Binding again overwrites each row in place.
 */
#include "Software/Code/base/ResourceConstants.h"

#include <algorithm>
#include <vector>

#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/object/GMLObject.h"

namespace {

// One value per index up to the kind's highest row; indexes between rows
// are never handed out.
std::vector<gml::GMLValue>& storage(ResourceKind kind)
{
    // Once sized, a vector is not resized, which keeps the addresses from resource_constant valid.
    static std::vector<gml::GMLValue> values[kResourceKindCount];
    std::vector<gml::GMLValue>& held = values[static_cast<int32_t>(kind)];
    if (held.empty()) {
        std::span<const IndexRange> ranges = resource_constant_ranges(kind);
        // Ranges ascend, so the last one ends at the highest index: ranges 2-4 and 7-9 give 10
        // slots, with 0, 1, 5 and 6 unused.
        int32_t size = ranges.empty() ? 0 : ranges.back().last + 1;
        gml::GMLValue undefined;
        gml::value_clear(&undefined);
        held.assign(static_cast<size_t>(size), undefined);
    }
    return held;
}

bool has_row(ResourceKind kind, int32_t index)
{
    std::span<const IndexRange> ranges = resource_constant_ranges(kind);
    // Finds the first range that starts after index; only the one before it can hold index. With
    // ranges 2-4 and 7-9, index 5 stops at 7-9 and fails against 4, and index 1 has no range
    // before it.
    auto found = std::upper_bound(ranges.begin(), ranges.end(), index,
                                  [](int32_t value, const IndexRange& range) { return value < range.first; });
    return found != ranges.begin() && index <= std::prev(found)->last;
}

const void* pool_entry(gml::HandleRegistry& registry, ResourceKind kind, int32_t index)
{
    switch (kind) {
    case ResourceKind::Sprite:
        return registry.GetSprite(index);
    case ResourceKind::Background:
        return registry.GetBackground(index);
    case ResourceKind::Room:
        return registry.GetRoom(index);
    case ResourceKind::Sound:
        return registry.GetSound(index);
    case ResourceKind::Font:
        return registry.GetFont(index);
    case ResourceKind::Object:
        return nullptr;
    }
    return nullptr;
}

}  // namespace

int32_t resource_constant_count(ResourceKind kind)
{
    int32_t count = 0;
    for (const IndexRange& range : resource_constant_ranges(kind)) count += range.last - range.first + 1;
    return count;
}

gml::GMLValue* resource_constant(ResourceKind kind, int32_t index)
{
    // This check must precede the subscript: storage also has slots for the gaps, and an index
    // outside it would be out of bounds.
    if (!has_row(kind, index)) return nullptr;
    return &storage(kind)[static_cast<size_t>(index)];
}

void bind_resource_constants(ResourceKind kind)
{
    gml::HandleRegistry* registry = gml::HandleRegistry::Instance();
    for (const IndexRange& range : resource_constant_ranges(kind)) {
        for (int32_t index = range.first; index <= range.last; ++index) {
            gml::GMLValue* constant = &storage(kind)[static_cast<size_t>(index)];
            // Objects take their own lookup and assignment; without a registry, null is passed for
            // every row of either kind.
            if (kind == ResourceKind::Object) {
                gml::GMLObject* object = registry ? registry->GetObject(index) : nullptr;
                gml::value_assign_object_index(constant, object);
            } else {
                gml::value_assign_entry_id(constant, registry ? pool_entry(*registry, kind, index) : nullptr);
            }
        }
    }
}

void bind_sprite_constants() { bind_resource_constants(ResourceKind::Sprite); }
void bind_background_constants() { bind_resource_constants(ResourceKind::Background); }
void bind_object_constants() { bind_resource_constants(ResourceKind::Object); }
void bind_sound_constants() { bind_resource_constants(ResourceKind::Sound); }
void bind_font_constants() { bind_resource_constants(ResourceKind::Font); }
