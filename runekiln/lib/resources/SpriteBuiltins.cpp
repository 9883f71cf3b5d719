/*
 * Answers questions about sprites from two sources split by index: those below the database's
 * sprite count are read from its records, higher ones from the sprite manager. facts_of gathers
 * all the numbers at once and the fact template picks one, so the size, origin and frame getters
 * share a single path. sprite_get_texture takes its frame count from the same facts but needs the
 * handle object itself to get the texture.
 */
#include "runekiln/lib/resources/SpriteBuiltins.h"

#include "runekiln/lib/builtins/ArgText.h"
#include "runekiln/lib/builtins/BuiltinArgs.h"
#include "runekiln/lib/handles/HandleRegistry.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/ResourceHandles.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace gml {

namespace {

// What the size built-ins read of a sprite, database or run-time.
struct SpriteFacts {
    // Set for any index from 0 up, even when neither source has a record; the numbers then stay 0.
    bool known = false;
    int32_t width = 0;
    int32_t height = 0;
    int32_t xOrigin = 0;
    int32_t yOrigin = 0;
    int32_t frames = 0;
};

SpriteFacts facts_of(int32_t sprite)
{
    SpriteFacts facts;
    if (sprite < 0) return facts;
    const ResourceDatabase* database = ResourceDatabase::Instance();
    SpriteManager* sprites = SpriteManager::Instance();
    // Without a database the count is 0, so every valid index takes the run-time path below.
    int32_t count = database ? database->SpriteCount() : 0;
    facts.known = true;
    if (sprite < count) {
        if (const SpriteRecord* record = database->GetSpriteRecord(sprite)) {
            facts.width = record->width;
            facts.height = record->height;
            facts.xOrigin = record->xOrigin;
            facts.yOrigin = record->yOrigin;
            facts.frames = record->frameCount;
        }
        // Returns even when the record is null, so a database index is never looked up among the
        // run-time sprites. With 50 database sprites, index 49 ends here and 50 goes on.
        return facts;
    }
    // A run-time sprite keeps the size it was made with and the origin its
    // copy gave it; it has no frames of its own.
    SpriteRecord record;
    if (sprites && sprites->CopyDynamicSpriteRecord(sprite, record)) {
        facts.width = record.width;
        facts.height = record.height;
        facts.xOrigin = record.xOrigin;
        facts.yOrigin = record.yOrigin;
        facts.frames = record.frameCount;
    }
    return facts;
}

// The field is a template argument, so a new getter only needs a new member of SpriteFacts filled
// on both paths of facts_of.
template <int32_t SpriteFacts::*Field>
GMLValue* fact(GMLValue* result, const GMLValue* sprite)
{
    SpriteFacts facts = facts_of(resolve_sprite(sprite));
    return value_init_real(result, facts.known ? facts.*Field : 0);
}

}  // namespace

GMLValue* sprite_exists(GMLValue* result, const GMLValue* sprite)
{
    int32_t index = resolve_sprite(sprite);
    SpriteManager* sprites = SpriteManager::Instance();
    // The manager decides existence, not facts_of, which calls every non-negative index known.
    // Without a manager the answer is 0 for database sprites too.
    return value_init_real(result, index >= 0 && sprites && sprites->SpriteExists(index) ? 1.0 : 0.0);
}

GMLValue* sprite_get_width(GMLValue* result, const GMLValue* sprite)
{
    return fact<&SpriteFacts::width>(result, sprite);
}
GMLValue* sprite_get_height(GMLValue* result, const GMLValue* sprite)
{
    return fact<&SpriteFacts::height>(result, sprite);
}
GMLValue* sprite_get_xoffset(GMLValue* result, const GMLValue* sprite)
{
    return fact<&SpriteFacts::xOrigin>(result, sprite);
}
GMLValue* sprite_get_yoffset(GMLValue* result, const GMLValue* sprite)
{
    return fact<&SpriteFacts::yOrigin>(result, sprite);
}
GMLValue* sprite_get_number(GMLValue* result, const GMLValue* sprite)
{
    return fact<&SpriteFacts::frames>(result, sprite);
}

GMLValue* sprite_get_texture(GMLValue* result, const GMLValue* sprite, const GMLValue* subimage)
{
    HandleRegistry* registry = HandleRegistry::Instance();
    SpriteHandle* handle = registry ? registry->GetSprite(arg_int(sprite)) : nullptr;
    int32_t index = handle ? handle->id : -1;
    if (!handle || index < 0) return value_init_real(result, 0.0);
    int32_t texture = handle->GetFrameTexture(index, arg_int(subimage), facts_of(index).frames);
    // A negative texture is turned into 0, the same answer an unknown sprite gets.
    return value_init_real(result, texture < 0 ? 0.0 : texture);
}

GMLValue* sprite_add(GMLValue* result, const GMLValue* name)
{
    SpriteManager* sprites = SpriteManager::Instance();
    ArgText text(name);
    return value_init_real(result, sprites ? sprites->FindNamedSprite(TxString(text.View())) : -1);
}

GMLValue* object_get_sprite(GMLValue* result, const GMLValue* object)
{
    const ResourceDatabase* database = ResourceDatabase::Instance();
    int32_t index = arg_int(object);
    // HasObject must come first, because the record is read below without a test of its own.
    if (!database || !database->HasObject(index)) return value_init_real(result, -1.0);
    return value_init_real(result, database->GetObjectRecord(index).spriteIndex);
}

void sprite_delete_exec(int32_t sprite)
{
    // Negative indices are dropped before the manager is touched; any other index is passed on as
    // given.
    if (sprite < 0) return;
    SpriteManager::Get().ScheduleRelease(sprite);
}

}  // namespace gml
