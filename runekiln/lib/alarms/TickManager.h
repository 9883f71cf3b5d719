// Ticks a set of objects once per game step. The update phases call Update
// between the begin step and the step phase. Additions and removals are
// queued and applied at the start of the next Update, so a tick may add or
// remove objects safely.
#pragma once

#include <vector>

#include "engine/system/TxSingleton.h"

namespace gml {

class ITickable;

class TickManager : public TxSingleton<TickManager> {
public:
    bool Init() override { return true; }
    bool Shutdown() override { return true; }

    // Applies the queued removals, then the queued additions (in order),
    // then ticks every object in order. The step length is not used.
    void Update(double stepLength);

    void Add(ITickable* object) { pendingAdditions.push_back(object); }
    void Remove(ITickable* object) { pendingRemovals.push_back(object); }

    std::vector<ITickable*> ticking;
    std::vector<ITickable*> pendingRemovals;
    std::vector<ITickable*> pendingAdditions;
};

}  // namespace gml
