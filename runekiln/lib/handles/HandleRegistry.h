// The runtime's 13 handle pools, made in a fixed order by the loader stage
// that creates the object pool and destroyed at unload. The pools of the
// resources that the game data defines (backgrounds, sprites, rooms, sounds,
// fonts) are filled at creation so that a resource index is its handle; the
// path pool starts with one empty path under id 0.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/system/TxSingleton.h"
#include "runekiln/lib/handles/HandlePool.h"
#include "runekiln/lib/handles/HandleRecords.h"
#include "runekiln/lib/handles/SpriteHandle.h"

namespace gml {

class GMLObject;
class Path;
class MotionGrid;
class ValueList;
struct SurfaceRecord;
struct TextureRecord;

// Objects take their object index as their pool id.
template <>
struct HandleEntryTraits<GMLObject> {
    static GMLObject* Make(int32_t id);
    static void Destroy(GMLObject* object);
    static constexpr bool kHasSavedForm = false;
};

class HandleRegistry : public TxSingleton<HandleRegistry> {
public:
    HandleRegistry();
    ~HandleRegistry() override;

    // Makes the 13 pools in order and fills the resource pools.
    bool Init() override;
    // Destroys every pool.
    bool Shutdown() override;

    // The object of an index, made on first use (its parent chain first).
    // Null when the resource database has no object of that index.
    GMLObject* GetObject(int32_t index);

    // Entries by id; null for an id without an entry.
    IdRecord* GetBackground(int32_t id);
    SpriteHandle* GetSprite(int32_t id);
    IdRecord* GetRoom(int32_t id);
    IdRecord* GetSound(int32_t id);
    IdRecord* GetFont(int32_t id);
    Path* GetPath(int32_t id);

    // The pools (they exist between Init and Shutdown).

    HandlePool<Path>& Paths() { return *paths_; }
    HandlePool<IdRecord>& Backgrounds() { return *backgrounds_; }
    HandlePool<SpriteHandle>& Sprites() { return *sprites_; }
    HandlePool<SurfaceRecord>& Surfaces() { return *surfaces_; }
    HandlePool<MotionGrid>& MotionGrids() { return *grids_; }
    HandlePool<IdRecord>& Spare() { return *spare_; }
    HandlePool<GMLObject>& Objects() { return *objects_; }
    HandlePool<IdRecord>& TextFiles() { return *textFiles_; }
    HandlePool<IdRecord>& Rooms() { return *rooms_; }
    HandlePool<IdRecord>& Sounds() { return *sounds_; }
    HandlePool<TextureRecord>& Textures() { return *textures_; }
    HandlePool<IdRecord>& Fonts() { return *fonts_; }
    HandlePool<ValueList>& Lists() { return *lists_; }

private:
    void DestroyPools();

    HandlePool<Path>* paths_ = nullptr;
    HandlePool<IdRecord>* backgrounds_ = nullptr;
    HandlePool<SpriteHandle>* sprites_ = nullptr;
    HandlePool<SurfaceRecord>* surfaces_ = nullptr;
    HandlePool<MotionGrid>* grids_ = nullptr;
    HandlePool<IdRecord>* spare_ = nullptr;
    HandlePool<GMLObject>* objects_ = nullptr;
    HandlePool<IdRecord>* textFiles_ = nullptr;
    HandlePool<IdRecord>* rooms_ = nullptr;
    HandlePool<IdRecord>* sounds_ = nullptr;
    HandlePool<TextureRecord>* textures_ = nullptr;
    HandlePool<IdRecord>* fonts_ = nullptr;
    HandlePool<ValueList>* lists_ = nullptr;
};

}  // namespace gml
