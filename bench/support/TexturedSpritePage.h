// Sprites for the sprite benchmarks without a renderer: the resource
// database's sprites all on one 256 x 256 atlas page that has a texture
// object, the page's description naming one entry, and the sprite manager
// over the database's sprites.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/TxPointer.h"
#include "engine/render/TxTexture2d.h"
#include "platform/ByteCursor.h"
#include "runekiln/lib/resources/AtlasManager.h"
#include "runekiln/lib/resources/AtlasPage.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/SpriteManager.h"

namespace benchsupport {

// A page description: a 256 x 256 page holding one entry of these frames
// under a one-letter name.
inline std::vector<uint8_t> page_description(char name, std::initializer_list<gml::AtlasFrame> frames)
{
    std::vector<uint8_t> meta(28, 0);
    auto put32 = [&meta](uint32_t v) {
        for (int i = 0; i < 4; ++i) meta.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    meta[21] = 1;  // width 256
    meta[25] = 1;  // height 256
    meta.push_back(1);
    meta.push_back(static_cast<uint8_t>(name));
    put32(static_cast<uint32_t>(frames.size()));
    for (const gml::AtlasFrame& frame : frames) {
        put32(frame.width), put32(frame.height), put32(frame.x), put32(frame.y);
        for (float x : {frame.leftU, frame.topV, frame.rightU, frame.bottomV}) {
            uint32_t bits;
            std::memcpy(&bits, &x, 4);
            put32(bits);
        }
    }
    return meta;
}

// Creates the resource database with these sprites, the atlas manager with
// the one page that holds them, and the sprite manager; returns it.
inline gml::SpriteManager* create_sprite_page(const std::vector<gml::SpriteSize>& sprites,
                                              const std::vector<uint8_t>& description)
{
    gml::ResourceDatabase::Create();
    gml::ResourceDatabase::Instance()->SetSprites(sprites);
    gml::AtlasManager::Create();
    gml::AtlasManager* atlases = gml::AtlasManager::Instance();
    atlases->InstallPages(1);
    atlases->InstallSpritePages(std::vector<int32_t>(sprites.size(), 0));
    gml::AtlasPageSlot* slot = atlases->GetPage(0, false);
    slot->page = std::make_unique<gml::AtlasPage>();
    slot->page->texture = TxPointer<TxTexture2d>(new TxTexture2d());
    platform::ByteReader in(description.data(), description.size());
    slot->page->ReadMeta(in);
    gml::SpriteManager::Create(static_cast<int32_t>(sprites.size()));
    return gml::SpriteManager::Instance();
}

inline void destroy_sprite_page()
{
    gml::SpriteManager::Destroy();
    gml::AtlasManager::Destroy();
    gml::ResourceDatabase::Destroy();
}

}  // namespace benchsupport
