// The sprite constants of a test world bound to their own indexes while it
// runs (the game's sprite tables look sprites up through them), and the
// sprite tables built over them; unbound and built again at the end.
#pragma once

#include <cstdint>

#include "Software/Code/base/ResourceConstants.h"
#include "Software/Code/state/tables/SpriteTables.h"
#include "runekiln/lib/value/GMLValue.h"

namespace worldsupport {

class BoundSpriteConstants {
public:
    // Sprites 0 .. count - 1.
    void Bind(int32_t count)
    {
        count_ = count;
        for (int32_t i = 0; i < count_; ++i)
            if (gml::GMLValue* constant = resource_constant(ResourceKind::Sprite, i)) gml::value_set_real(constant, i);
        sprite_tables_build();
    }
    void Unbind()
    {
        for (int32_t i = 0; i < count_; ++i) {
            if (gml::GMLValue* constant = resource_constant(ResourceKind::Sprite, i)) {
                gml::value_destroy(constant);
                gml::value_clear(constant);
            }
        }
        count_ = 0;
        sprite_tables_build();
    }

private:
    int32_t count_ = 0;
};

}  // namespace worldsupport
