// Whether an instance record a test holds is still a live instance. A
// destroyed record goes back to the instance pool, which threads its free
// list through the record's first word, over the record's live and destroy
// flags: what a freed record's flags read depends on the address of the next
// free block, that is on where the pool was mapped, and differs from one
// process to the next. So the record is never read until the instance
// manager is found to hold it: it is live when one of the manager's cores
// (deactivated ones too) has it and it is not queued for destroy. A record
// of a room left with its instances parked reads as gone, as does a freed
// record until a new instance takes its block.
#pragma once

#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace worldsupport {

inline bool is_live_instance(const gml::GMLInstance* record)
{
    gml::InstanceManager* manager = gml::InstanceManager::Instance();
    if (record == nullptr || manager == nullptr) return false;
    for (const gml::GMLInstanceCore* core = manager->ByObject().Head(); core != nullptr; core = core->nextByObject)
        if (core->instance == record) return !record->queuedForDestroy;
    return false;
}

}  // namespace worldsupport
