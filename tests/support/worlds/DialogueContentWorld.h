// A world for the dialogue content: the shared scripts' runtime (the game's
// objects with their parents, no events, so the dialogue controller is a
// plain instance that keeps what the content wrote), a game controller, a
// localisation table whose text n reads "T n", and a caller that starts
// dialogues through dialogue_start. What a dialogue holds is read back as
// the portraits, the text ids of each page and last_page.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/DialogueTables.h"
#include "tests/support/LevelRoom.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/services/localization/TxLocalizationManager.h"
#include "tests/support/LocalisationFile.h"

namespace dialoguecontent {

using namespace choicetest;
using namespace dialoguetables;

// The text ids shown as one page: upper and lower line (-1 for a line
// that holds no "T n" string).
using PageIds = std::pair<int, int>;

class DialogueContentWorld : public LevelRoom {
protected:
    static constexpr int kTextCount = 3000;
    static constexpr uint32_t kMostPages = 64;

    void SetUp() override
    {
        LevelRoom::SetUp();
        if (HasFatalFailure()) return;
        std::vector<std::string> texts;
        for (int n = 0; n < kTextCount; ++n) texts.push_back("T " + std::to_string(n));
        const std::string bytes = worldsupport::localisation_file(texts);
        table_.assign(bytes.begin(), bytes.end());
        TxLocalizationManager::Create();
        ASSERT_TRUE(TxLocalizationManager::Instance()->Load(
            TxPointer<TxStream>(new TxMemoryStream(table_.data(), table_.size(), false))));
        TxLocalizationManager::Instance()->SetLanguage(0);
        game_ = Create(ObjectId::objGameController);
        ASSERT_NE(game_, nullptr);
    }
    void TearDown() override
    {
        TxLocalizationManager::Destroy();
        LevelRoom::TearDown();
    }

    // The dialogue of that number in the room, started on a new controller
    // (the one before it is removed); the controller.
    gml::GMLInstance* Start(int32_t room, double number)
    {
        Value key(number);
        return StartWith(room, key.get());
    }
    gml::GMLInstance* StartWith(int32_t room, const gml::GMLValue* key)
    {
        Clear(ObjectId::objDialogueController);
        EnterRoom(room);
        Value result;
        dialogue_start(result.out(), self_.get(), self_.get(), key);
        std::vector<gml::GMLInstance*> controllers = Instances(ObjectId::objDialogueController);
        return controllers.size() == 1 ? controllers[0] : nullptr;
    }

    // The text id a line holds ("T n"), -1 for anything else.
    static int TextId(const gml::GMLValue* line)
    {
        const TxString* text = gml::value_text(line);
        if (text == nullptr || std::strncmp(text->CStr(), "T ", 2) != 0) return -1;
        return std::atoi(text->CStr() + 2);
    }
    // Every page the controller holds lines for.
    static std::vector<PageIds> Pages(gml::GMLInstance* controller)
    {
        gml::GMLValue* top = Variable(controller, VariableId::line_top);
        gml::GMLValue* bottom = Variable(controller, VariableId::line_bottom);
        if (gml::value_tag(top) == gml::ValueTag::Undefined) return {};
        // A one-page dialogue holds its lines as plain strings.
        if (gml::value_tag(top) != gml::ValueTag::Array) return {{TextId(top), TextId(bottom)}};
        std::vector<PageIds> pages;
        for (uint32_t i = 0; i < kMostPages; ++i) {
            const int upper = TextId(gml::value_element_get(top, i));
            if (upper < 0) break;
            pages.emplace_back(upper, TextId(gml::value_element_get(bottom, i)));
        }
        return pages;
    }
    // The pages of ids a, a + 2, ... (n of them).
    static std::vector<PageIds> Run(int first, int count)
    {
        std::vector<PageIds> pages;
        for (int i = 0; i < count; ++i) pages.emplace_back(first + 2 * i, first + 2 * i + 1);
        return pages;
    }
    static double LastPage(gml::GMLInstance* controller) { return VariableNumber(controller, VariableId::last_page); }
    static bool LastPageSet(gml::GMLInstance* controller)
    {
        return gml::value_tag(Variable(controller, VariableId::last_page)) != gml::ValueTag::Undefined;
    }
    static double Portrait(gml::GMLInstance* controller) { return VariableNumber(controller, VariableId::portrait); }
    double GamePortrait() const { return VariableNumber(game_, VariableId::portrait); }
    void SetGamePortrait(double sprite) { gml::value_set_real(Variable(game_, VariableId::portrait), sprite); }

    std::vector<uint8_t> table_;
    gml::GMLInstance* game_ = nullptr;
};

}  // namespace dialoguecontent
