// The resource constants the compiled game code reads wherever its source
// named a sprite, background, object, room, sound or font: one static script
// value per (kind, index) row of the binding tables. They are Undefined
// until the game start binds them, and then hold their resource's index, or
// stay Undefined when the loaded data lacks that resource.
#pragma once

#include <cstdint>
#include <span>

#include "catalogue/CatalogueCommon.h"
#include "runekiln/lib/value/GMLValue.h"

enum class ResourceKind : int32_t { Sprite = 0, Background, Object, Room, Sound, Font };
constexpr int32_t kResourceKindCount = 6;

// An inclusive range of indexes of a binding table (the catalogue's).
using IndexRange = qwv2::catalogue::IndexRange;

// The ascending index ranges that have a constant.
std::span<const IndexRange> resource_constant_ranges(ResourceKind kind);
// Number of constants of a kind.
int32_t resource_constant_count(ResourceKind kind);
// The constant of a row; null for an index without a constant.
gml::GMLValue* resource_constant(ResourceKind kind, int32_t index);

// The binders, in the order the game start runs them. Each looks every row
// of its table up in its handle pool (objects: made on first use) and
// stores the entry's id, or Undefined when there is no entry.
void bind_sprite_constants();
void bind_background_constants();
void bind_object_constants();
void bind_sound_constants();
void bind_font_constants();
// The room binder lives with the room creation code
// (Software/Code/level/creation_code/RoomConstants.h).

// Binds the table of a kind through the pool lookup of that kind.
void bind_resource_constants(ResourceKind kind);
