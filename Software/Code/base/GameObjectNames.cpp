#include "Software/Code/base/GameObjects.h"

#include "catalogue/CatalogueNames.h"

namespace qwv2 {

const char* game_object_name(int32_t object)
{
    // The record's own name comes before its aliases in the list.
    for (const catalogue::CatalogueName<catalogue::ObjectId>& entry : catalogue::kObjectIdNames)
        if (catalogue::ToIndex(entry.id) == object) return entry.name;
    return nullptr;
}

}  // namespace qwv2
