// Whether an instance record a test holds is still a live instance. A
// destroyed record goes back to the instance pool, which threads its free
// list through the record's first word, over the record's live and destroy
// flags: what a freed record's flags read depends on the address of the next
// free block, that is on where the pool was mapped, and differs from one
// process to the next (under AddressSanitizer the pool closes a freed block,
// and any read of it is reported). So the record is never read until the
// instance manager is found to hold it: it is live when one of the manager's
// cores (deactivated ones too) has it and it is not queued for destroy. A
// record of a room left with its instances parked reads as gone, as does a
// freed record until a new instance takes its block.
#pragma once

#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/instance/GMLInstanceCore.h"
#include "runekiln/lib/instance/InstanceManager.h"

namespace worldsupport {

// The manager's core that holds the record, or null when none does.
inline const gml::GMLInstanceCore* held_core(const gml::GMLInstance* record)
{
    gml::InstanceManager* manager = gml::InstanceManager::Instance();
    if (record == nullptr || manager == nullptr) return nullptr;
    for (const gml::GMLInstanceCore* core = manager->ByObject().Head(); core != nullptr; core = core->nextByObject)
        if (core->instance == record) return core;
    return nullptr;
}

inline bool is_live_instance(const gml::GMLInstance* record)
{
    return held_core(record) != nullptr && !record->queuedForDestroy;
}

// Live as above, and neither deactivated nor destroyed: one that takes its
// events.
inline bool is_active_instance(const gml::GMLInstance* record)
{
    const gml::GMLInstanceCore* core = held_core(record);
    return core != nullptr && core->IsLive() && !record->queuedForDestroy;
}

}  // namespace worldsupport
