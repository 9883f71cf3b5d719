/*
 * Moves the title card on if there is one, then sets the intro's state to 1. The pan steps test
 * that state, so each cues the card once.
 */
#include "Software/Code/characters/intro_pans/IntroPanCue.h"

#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::player {

namespace {

constexpr double kIntroCueClosingPhase = 2;

}  // namespace

void cue_scene_title_card(gml::GMLInstance* intro)
{
    using namespace gml::script;
    if (gml::GMLInstance* card = first_instance(catalogue::ObjectId::objSceneTitleCard))
        set(card, catalogue::VariableId::title_card_phase, kIntroCueClosingPhase);
    set(intro, catalogue::VariableId::state, 1.0);
}

}  // namespace qwv2::player
