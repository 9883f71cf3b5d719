// The row of a kind in a member table: each table of this folder lists the
// objects one handler family serves with the values of their row, and the
// handler finds its row by the enemy's object.
#pragma once

#include <cstdint>

#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::enemies {

// The row whose object is the instance's object, null when none.
template <class Row, size_t N>
const Row* kind_row(const Row (&rows)[N], const gml::GMLInstance* self)
{
    const int32_t object = static_cast<int32_t>(gml::script::get(self, gml::script::Builtin::object_index));
    for (const Row& row : rows)
        if (catalogue::ToIndex(row.object) == object) return &row;
    return nullptr;
}

}  // namespace qwv2::enemies
