// What the level select's handlers share: the room size, the selected card
// and the fade overlay, each looked up safely (a missing one is nullptr).
#pragma once

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::level_select {

inline double room_width() { return gml::value_number(&gml::room_width_global()); }
inline double room_height() { return gml::value_number(&gml::room_height_global()); }

// The number of chapter cards, which is the number of rows.
inline int card_count()
{
    using catalogue::ObjectId;
    gml::script::Value singles, chapters;
    gml::instance_number(singles.get(), gml::script::Value(catalogue::ToIndex(ObjectId::objSingleSceneCard)));
    gml::instance_number(chapters.get(), gml::script::Value(catalogue::ToIndex(ObjectId::objChapterCard)));
    return static_cast<int>(singles.Number() + chapters.Number());
}

// The live card at a row, or nullptr.
inline gml::GMLInstance* card_at(gml::GMLInstance* self, int row)
{
    if (row < 0) return nullptr;
    gml::GMLValue* id =
        gml::value_element(gml::script::slot(self, catalogue::VariableId::chapter_cards), static_cast<uint32_t>(row));
    gml::GMLInstance* card = gml::script::instance_of(gml::value_number(id));
    if (card == nullptr) return nullptr;
    const int32_t object = card->ObjectIndex();
    const bool isCard = object == catalogue::ToIndex(catalogue::ObjectId::objChapterCard) ||
                        object == catalogue::ToIndex(catalogue::ObjectId::objSingleSceneCard);
    return isCard ? card : nullptr;
}

inline gml::GMLInstance* selected_card(gml::GMLInstance* self)
{
    return card_at(self, static_cast<int>(gml::script::get(self, catalogue::VariableId::selected_chapter)));
}

// The first fade overlay of the room, or nullptr.
inline gml::GMLInstance* fade_overlay() { return gml::script::first_instance(catalogue::ObjectId::objMenuFadeOverlay); }

}  // namespace qwv2::level_select
