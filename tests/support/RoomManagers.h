// The runtime's managers that rooms need (handles, atlases, sprites,
// collision, input, instances, rooms), created over a resource database the
// caller has filled, and destroyed in reverse order with every instance.
#pragma once

#include <cstdint>

#include "runekiln/lib/collision/CollisionManager.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/input/InputManager.h"
#include "runekiln/lib/instance/InstanceManager.h"
#include "runekiln/lib/object/InstanceList.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace roomsupport {

inline void create_room_managers(int32_t sprites)
{
    gml::HandleRegistry::Create();
    gml::AtlasManager::Create();
    gml::SpriteManager::Create(sprites);
    gml::CollisionManager::Create();
    gml::InputManager::Create();
    gml::InstanceManager::Create();
    gml::RoomManager::Create();
}

// Destroys every instance, the managers and the resource database.
inline void destroy_room_managers()
{
    gml::InstanceManager::Instance()->DestroyAll();
    gml::RoomManager::Destroy();
    gml::InstanceManager::Destroy();
    gml::InputManager::Destroy();
    gml::CollisionManager::Destroy();
    gml::SpriteManager::Destroy();
    gml::AtlasManager::Destroy();
    gml::HandleRegistry::Destroy();
    gml::ResourceDatabase::Destroy();
    gml::all_instances_list().Clear();
}

}  // namespace roomsupport
