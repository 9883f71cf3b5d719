// The object records of every catalogued game object, for the test worlds of
// the game's code: each record gives the object its own index, makes it
// visible and links it to the catalogue's parent; sprites, masks and
// collision flags are left to the world that needs them. The level worlds'
// square sprites. And the content's collision event lists, for the worlds
// whose collision pass runs them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "catalogue/Objects.h"
#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace worldsupport {

inline std::vector<gml::ObjectRecord> catalogue_object_records()
{
    using qwv2::catalogue::ToIndex;
    std::vector<gml::ObjectRecord> objects(static_cast<size_t>(qwv2::catalogue::kObjectIdCount));
    for (qwv2::catalogue::ObjectId id : qwv2::catalogue::kObjectIdList) {
        gml::ObjectRecord& record = objects[static_cast<size_t>(ToIndex(id))];
        record.objectIndex = ToIndex(id);
        record.visible = 1;
    }
    for (const auto& link : qwv2::catalogue::kObjectParents)
        objects[static_cast<size_t>(ToIndex(link.object))].parentIndex = ToIndex(link.parent);
    return objects;
}

// The catalogued objects of a level world: every one drawn with sprite 1
// and tested for collisions.
inline std::vector<gml::ObjectRecord> level_object_records()
{
    std::vector<gml::ObjectRecord> objects = catalogue_object_records();
    for (gml::ObjectRecord& record : objects) {
        record.spriteIndex = 1;
        record.collision = 1;
    }
    return objects;
}

// Every sprite of the catalogue one frame of side x side pixels (a few
// given other sizes: sprite, size), with its origin at its centre.
inline void use_square_sprites(gml::ResourceDatabase& data, int32_t side,
                               std::initializer_list<std::pair<int32_t, gml::SpriteSize>> others = {})
{
    std::vector<gml::SpriteSize> sizes(static_cast<size_t>(qwv2::catalogue::kSpriteIdCount), {1, side, side});
    for (const auto& [sprite, size] : others) sizes[static_cast<size_t>(sprite)] = size;
    data.SetSprites(sizes);
    for (int32_t s = 1; s < qwv2::catalogue::kSpriteIdCount; ++s) {
        gml::SpriteRecord& record = *data.GetSpriteRecord(s);
        record.xOrigin = record.width / 2;
        record.yOrigin = record.height / 2;
    }
}

// The content's collision event lists, as the game reads them.
inline void use_content_collision_lists()
{
    std::map<int32_t, std::vector<int32_t>> lists;
    for (const qwv2::catalogue::ObjectCollision& entry : qwv2::catalogue::kObjectCollisions)
        lists[qwv2::catalogue::ToIndex(entry.object)].push_back(qwv2::catalogue::ToIndex(entry.other));
    for (auto& [object, others] : lists) gml::CollisionManager::Get().SetEventList(object, others);
}

}  // namespace worldsupport
