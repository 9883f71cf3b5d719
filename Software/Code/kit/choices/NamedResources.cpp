/*
 * Resolves sprite, sound and object names to numbers by a linear search and caches them with the
 * database they came from. Lookup, pin and clear share one static state, and callers get a
 * reference into it, so its values change when a later call refills, pins or clears it.
 */
#include "Software/Code/kit/choices/NamedResources.h"

#include <cstring>

#include "runekiln/lib/resources/ResourceDatabase.h"

namespace qwv2::shared {

namespace {

struct NamedState {
    NamedResources resources;
    // The database the numbers were read from; null also stands for no lookup yet.
    const gml::ResourceDatabase* database = nullptr;
    bool pinned = false;
};

NamedState& named_state()
{
    static NamedState state;
    return state;
}

int32_t sprite_named(const gml::ResourceDatabase& data, const char* name)
{
    for (int32_t i = 0; i < data.SpriteCount(); ++i)
        if (std::strcmp(data.GetSpriteName(i), name) == 0) return i;
    return -1;
}

int32_t sound_named(const gml::ResourceDatabase& data, const char* name)
{
    for (int32_t i = 0; i < data.SoundCount(); ++i)
        if (std::strcmp(data.GetSoundName(i), name) == 0) return i;
    return -1;
}

int32_t object_named(const gml::ResourceDatabase& data, const char* name)
{
    // Numbers that hold no object are skipped before their name is read.
    for (int32_t i = 0; i < data.ObjectCount(); ++i)
        if (data.HasObject(i) && std::strcmp(data.GetObjectName(i), name) == 0) return i;
    return -1;
}

}  // namespace

const NamedResources& named_resources()
{
    NamedState& state = named_state();
    const gml::ResourceDatabase* data = gml::ResourceDatabase::Instance();
    // Without a loaded database both pointers are null and the -1 defaults come back. A different
    // pointer triggers a new search; the same one never does, even if its tables have changed,
    // until a clear.
    if (state.pinned || state.database == data) return state.resources;
    // Reset first, so numbers of an earlier database don't survive when the new pointer is null.
    state.resources = NamedResources{};
    state.database = data;
    if (data) {
        state.resources.sprSightMask = sprite_named(*data, "sprSightMask");
        state.resources.sprBulletMask = sprite_named(*data, "sprBulletMask");
        state.resources.sndEnemyAlert = sound_named(*data, "sndEnemyAlert");
        state.resources.sndEnemyStrike1 = sound_named(*data, "sndEnemyStrike1");
        state.resources.sndEnemyStrike2 = sound_named(*data, "sndEnemyStrike2");
        state.resources.objGlassShard = object_named(*data, "objGlassShard");
        state.resources.objGlassCrumb = object_named(*data, "objGlassCrumb");
        state.resources.objGoreScrap = object_named(*data, "objGoreScrap");
        state.resources.sndGlassBreak1 = sound_named(*data, "sndGlassBreak1");
        state.resources.sndGlassBreak2 = sound_named(*data, "sndGlassBreak2");
        state.resources.objCreditsRoll = object_named(*data, "objCreditsRoll");
    }
    return state.resources;
}

void named_resources_pin(const NamedResources& resources)
{
    named_state().resources = resources;
    named_state().pinned = true;
}

// Drops the pin and the remembered pointer together, so the next call searches again.
void named_resources_clear() { named_state() = NamedState{}; }

}  // namespace qwv2::shared
