#include "runekiln/lib/handles/HandleRegistry.h"

#include "runekiln/lib/containers/ValueList.h"
#include "runekiln/lib/graphics/SurfaceRecord.h"
#include "runekiln/lib/graphics/TextureRecord.h"
#include "runekiln/lib/grids/MotionGrid.h"
#include "runekiln/lib/object/GMLObject.h"
#include "runekiln/lib/paths/Path.h"
#include "runekiln/lib/resources/ResourceDatabase.h"

namespace gml {

GMLObject* HandleEntryTraits<GMLObject>::Make(int32_t id)
{
    GMLObject* object = new GMLObject();
    object->index = id;
    return object;
}

void HandleEntryTraits<GMLObject>::Destroy(GMLObject* object) { delete object; }

namespace {

// One entry per index the database has, below its count, so that a
// resource index is its handle.
template <class Pool, class Has>
void fill(Pool& pool, int32_t count, Has has)
{
    for (int32_t index = 0; index < count; ++index)
        if (has(index)) pool.CreateAt(index);
}

}  // namespace

HandleRegistry::HandleRegistry() = default;

HandleRegistry::~HandleRegistry()
{
    DestroyPools();
    if (Instance() == this) SetInstance(nullptr);
}

bool HandleRegistry::Init()
{
    DestroyPools();
    paths_ = new HandlePool<Path>();
    backgrounds_ = new HandlePool<IdRecord>();
    sprites_ = new HandlePool<SpriteHandle>();
    surfaces_ = new HandlePool<SurfaceRecord>();
    grids_ = new HandlePool<MotionGrid>();
    spare_ = new HandlePool<IdRecord>();
    objects_ = new HandlePool<GMLObject>();
    textFiles_ = new HandlePool<IdRecord>();
    rooms_ = new HandlePool<IdRecord>();
    sounds_ = new HandlePool<IdRecord>();
    textures_ = new HandlePool<TextureRecord>();
    fonts_ = new HandlePool<IdRecord>();
    lists_ = new HandlePool<ValueList>();

    paths_->Create();
    if (const ResourceDatabase* database = ResourceDatabase::Instance()) {
        fill(*backgrounds_, database->BackgroundCount(), [&](int32_t i) { return database->HasBackground(i); });
        fill(*sprites_, database->SpriteCount(), [&](int32_t i) { return database->HasSprite(i); });
        fill(*rooms_, database->RoomCount(), [&](int32_t i) { return database->HasRoom(i); });
        fill(*sounds_, database->SoundCount(), [&](int32_t i) { return database->HasSound(i); });
        fill(*fonts_, database->FontCount(), [&](int32_t i) { return database->HasFont(i); });
    }
    return true;
}

bool HandleRegistry::Shutdown()
{
    DestroyPools();
    return true;
}

void HandleRegistry::DestroyPools()
{
    delete paths_;
    delete backgrounds_;
    delete sprites_;
    delete surfaces_;
    delete grids_;
    delete spare_;
    delete objects_;
    delete textFiles_;
    delete rooms_;
    delete sounds_;
    delete textures_;
    delete fonts_;
    delete lists_;
    paths_ = nullptr;
    backgrounds_ = nullptr;
    sprites_ = nullptr;
    surfaces_ = nullptr;
    grids_ = nullptr;
    spare_ = nullptr;
    objects_ = nullptr;
    textFiles_ = nullptr;
    rooms_ = nullptr;
    sounds_ = nullptr;
    textures_ = nullptr;
    fonts_ = nullptr;
    lists_ = nullptr;
}

GMLObject* HandleRegistry::GetObject(int32_t index)
{
    if (!objects_) return nullptr;
    if (GMLObject* object = objects_->Get(index)) return object;
    const ResourceDatabase* database = ResourceDatabase::Instance();
    if (!database || !database->HasObject(index)) return nullptr;
    // The entry exists before its parent chain is linked, so a parent loop in
    // damaged object data ends at the object already made.
    GMLObject* object = objects_->CreateAt(index);
    object->Init(index);
    return object;
}

IdRecord* HandleRegistry::GetBackground(int32_t id) { return backgrounds_ ? backgrounds_->Get(id) : nullptr; }
SpriteHandle* HandleRegistry::GetSprite(int32_t id) { return sprites_ ? sprites_->Get(id) : nullptr; }
IdRecord* HandleRegistry::GetRoom(int32_t id) { return rooms_ ? rooms_->Get(id) : nullptr; }
IdRecord* HandleRegistry::GetSound(int32_t id) { return sounds_ ? sounds_->Get(id) : nullptr; }
IdRecord* HandleRegistry::GetFont(int32_t id) { return fonts_ ? fonts_->Get(id) : nullptr; }
Path* HandleRegistry::GetPath(int32_t id) { return paths_ ? paths_->Get(id) : nullptr; }

}  // namespace gml
