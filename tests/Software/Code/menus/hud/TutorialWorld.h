// A tutorial room for the HUD's tutorial scripts: the HUD's level with the
// controller's ten prompt strings set to their own names ("MOVE", "LOOK",
// ...), a localisation table whose text n reads "LINE n", the action map
// (for the last device) and the stage at 0, in room 2 or 8.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/worlds/HudWorld.h"
#include "Software/Code/kit/aim/AimNatives.h"
#include "Software/Code/base/QWV2ActionMap.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/services/localization/TxLocalizationManager.h"
#include "runekiln/lib/variables/RoomGlobals.h"
#include "tests/support/LocalisationFile.h"

namespace hudtest {

class TutorialWorld : public HudWorld {
protected:
    void SetUp() override
    {
        HudWorld::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(worldsupport::load_numbered_localisation("LINE ", 20, block_));
        QWV2ActionMap::Create();
        aim_state() = AimState{};
        for (const auto& [variable, text] : kPromptNames) SetText(controller_, variable, text);
        Set(VariableId::tutorial_timer, 240);
        Set(VariableId::prompt_flash, 0);
        SetText(controller_, VariableId::tutorial_text_prev, "");
        Set(GlobalSlot::tutorial_stage, 0);
        Set(GlobalSlot::aim_target, -1234);
        for (const auto& [which, value] : {std::pair{gml::kViewWView, 640.0}, std::pair{gml::kViewHView, 360.0}})
            gml::room_array_set(which, 0, value);
        EnterRoom(RoomId::room_2);
    }
    void TearDown() override
    {
        aim_state() = AimState{};
        QWV2ActionMap::Destroy();
        TxLocalizationManager::Destroy();
        HudWorld::TearDown();
    }

    static void SetText(gml::GMLInstance* instance, VariableId variable, const char* text)
    {
        gml::value_set_string(gml::script::slot(instance, variable), TxString(text));
    }
    static gml::GMLInstance* Place(ObjectId object, double x, double y) { return Create(object, x, y); }
    static double Stage() { return Get(GlobalSlot::tutorial_stage); }

    static constexpr std::pair<VariableId, const char*> kPromptNames[] = {
        {VariableId::prompt_move, "MOVE"},         {VariableId::prompt_finish, "FINISH"},
        {VariableId::prompt_look, "LOOK"},         {VariableId::prompt_pickup, "PICKUP"},
        {VariableId::prompt_attack, "ATTACK"},     {VariableId::prompt_throw, "THROW"},
        {VariableId::prompt_clear, "CLEAR"},       {VariableId::prompt_lock, "LOCK"},
        {VariableId::prompt_lock_alt, "LOCK ALT"}, {VariableId::prompt_fire, "FIRE"},
    };
    std::vector<uint8_t> block_;
};

}  // namespace hudtest
