// The run-time face of one object resource: creates and frees the instances
// of that object and keeps the list of its live instances, which also holds
// the instances of every descendant object. Objects are made on first use
// (HandleRegistry::GetObject), parents before children, and live in the
// objects handle pool under their object index.
#pragma once

#include <cstdint>
#include <vector>

#include "runekiln/lib/object/InstanceList.h"

namespace gml {

class GMLInstance;

class GMLObject {
public:
    GMLObject() = default;
    virtual ~GMLObject() = default;
    GMLObject(const GMLObject&) = delete;
    GMLObject& operator=(const GMLObject&) = delete;

    // A record from the instance pool, initialised for this object and
    // registered under the id (-1: a new run-time id), with the current
    // room's creation counter as its key; then added to the instance lists.
    // Null when no record or core can be had; nothing is added then.
    virtual GMLInstance* CreateInstance(int32_t id);
    // Out of the instance lists, then destroyed and returned to the pool.
    virtual void DestroyInstance(GMLInstance* instance);
    // Destroyed and returned to the pool; the lists are not touched.
    virtual void FreeInstance(GMLInstance* instance);

    // Stores the index and links the parent named by the object record.
    void Init(int32_t objectIndex);

    // This object's list, each ancestor's and the all-instances list.
    void AddToInstanceLists(GMLInstance* instance);
    void RemoveFromInstanceLists(GMLInstance* instance);

    // True when this object is `ancestor` or descends from it.
    bool IsOrDescendsFrom(int32_t ancestor) const;

    // Gives every record of the spare list back to the instance pool (torn
    // down as a destroyed instance is) and empties the list, which keeps
    // its storage. Null entries are skipped. The records stand in no list.
    void ReleaseSpareInstances();

    InstanceList instances;
    // Records of this object that are no longer live and not yet given
    // back to the pool.
    std::vector<GMLInstance*> spareInstances;
    GMLObject* parent = nullptr;
    int32_t index = -1;
};

}  // namespace gml
