#include "runekiln/lib/alarms/TickManager.h"

#include <algorithm>
#include <cstddef>

#include "runekiln/lib/alarms/ITickable.h"

namespace gml {

void TickManager::Update(double stepLength)
{
    for (ITickable* object : pendingRemovals) {
        auto found = std::find(ticking.begin(), ticking.end(), object);
        if (found != ticking.end()) ticking.erase(found);
    }
    pendingRemovals.clear();
    ticking.insert(ticking.end(), pendingAdditions.begin(), pendingAdditions.end());
    pendingAdditions.clear();
    // By index: a tick may queue further changes, which wait for the next
    // update, but never moves the list under the walk.
    for (size_t i = 0; i < ticking.size(); ++i) ticking[i]->Tick();
}

}  // namespace gml
