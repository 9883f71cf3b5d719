// The binding tables: for every kind, the indexes of the resources that the
// compiled game code names, as inclusive ranges in ascending order. They are
// the catalogue's constant ranges.
#include "Software/Code/base/ResourceConstants.h"

#include "catalogue/Objects.h"
#include "catalogue/Resources.h"

std::span<const IndexRange> resource_constant_ranges(ResourceKind kind)
{
    using namespace qwv2::catalogue;
    switch (kind) {
    case ResourceKind::Sprite:
        return kSpriteIdConstants;
    case ResourceKind::Background:
        return kBackgroundIdConstants;
    case ResourceKind::Object:
        return kObjectIdConstants;
    case ResourceKind::Room:
        return kRoomIdConstants;
    case ResourceKind::Sound:
        return kSoundIdConstants;
    case ResourceKind::Font:
        return kFontIdConstants;
    }
    return {};
}
