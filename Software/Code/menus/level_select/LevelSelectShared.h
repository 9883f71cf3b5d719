// What the level select's handlers share: the screen's states, the room
// size, the selected card and the fade overlay, each looked up safely (a
// missing one is nullptr), and the text tables by row.
#pragma once

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/graphics/DrawBuiltins.h"
#include "runekiln/lib/instance/GMLInstance.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/variables/RoomGlobals.h"

namespace qwv2::level_select {

// The screen's select_state: choosing a chapter, a chapter open on its
// card, a scene picked (the intro prompt, then the start).
constexpr double kSelectChapter = 0;
constexpr double kChapterOpen = 1;
constexpr double kScenePicked = 2;
// A card's own select_state: opened onto a picked scene, and started; and
// the pick_frame its pick animation ends at.
constexpr double kCardOpen = 2;
constexpr double kCardStarted = 3;
constexpr double kPickDone = 4;

// Silver, which the script's named colours lack.
constexpr double kSilver = 0xC0C0C0;

// panel_mode: which text content the step lays out.
constexpr double kPanelChapter = 1;
constexpr double kPanelScene = 0;
constexpr double kPanelPrompt = -1;
constexpr double kPanelNone = -2;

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

// A variable of the selected card; 0 without one.
inline double selected_card_get(gml::GMLInstance* self, catalogue::VariableId id)
{
    gml::GMLInstance* card = selected_card(self);
    return card != nullptr ? gml::script::get(card, id) : 0;
}
inline double selected_card_get(gml::GMLInstance* self, gml::script::Builtin id)
{
    gml::GMLInstance* card = selected_card(self);
    return card != nullptr ? gml::script::get(card, id) : 0;
}

// The first fade overlay of the room, or nullptr.
inline gml::GMLInstance* fade_overlay() { return gml::script::first_instance(catalogue::ObjectId::objMenuFadeOverlay); }

// The phase of every colour pulse of the screen.
inline double pulse(gml::GMLInstance* self) { return gml::script::get(self, catalogue::VariableId::pulse_phase); }
inline void set_colour(double colour) { gml::draw_set_colour(gml::script::Value(colour)); }

// An entry of one of the screen's tables by row (and scene).
inline gml::GMLValue* row_text(gml::GMLInstance* self, catalogue::VariableId table, double row)
{
    return gml::value_element(gml::script::slot(self, table), static_cast<uint32_t>(row < 0 ? 0 : row));
}
inline gml::GMLValue* scene_text(gml::GMLInstance* self, catalogue::VariableId table, double row, double scene)
{
    return gml::value_element_2d(gml::script::slot(self, table), static_cast<uint32_t>(row < 0 ? 0 : row),
                                 static_cast<uint32_t>(scene < 0 ? 0 : scene));
}

}  // namespace qwv2::level_select
