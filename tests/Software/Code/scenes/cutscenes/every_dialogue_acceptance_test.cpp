// Every dialogue of every room, started in turn as the game starts one
// (dialogue_start in its room, with the dialogue controller's events and its
// input filter as the game registers them, and the localisation table the
// content tool writes), shows its pages in order and ends when the player
// keeps pressing Enter. A controller that turns pages (it counts an advance
// delay) must show every page up to its last_page; the least one that ends
// at the first press shows page 0. Room 211's dialogue holds on its second
// page and is closed by the test.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Software/Code/base/GameEvents.h"
#include "tests/support/GameInputPath.h"
#include "tests/support/DialogueTables.h"
#include "tests/support/LevelRoom.h"
#include "Software/Code/scenes/dialogue/DialogueStart.h"
#include "engine/files/FileTestSupport.h"
#include "engine/files/TxMemoryStream.h"
#include "engine/services/localization/TxLocalizationManager.h"

namespace qwv2 {
SubsystemTables base_registrations();
SubsystemTables cutscenes_registrations();
}  // namespace qwv2

namespace dialoguerun {
namespace {

using namespace choicetest;
using namespace dialoguetables;

// The lines the content words for the controller and the flash cue; every
// other line of a dialogue is its placeholder.
const std::map<int, std::string> kWordedLines = {
    {30, "GUESS IT'LL MAKE THE PRESS HAPPY,"},
    // The prologue's talk (room 15) and the dockside lot's (room 66).
    {40, "THERE YOU ARE."},
    {41, "I WAS STARTING TO THINK YOU'D WALKED."},
    {42, "I DON'T WALK OUT ON WORK."},
    {43, "WHAT IS IT THIS TIME?"},
    {44, "A FREIGHTER AT PIER NINE."},
    {45, "THE CREW STOPPED ANSWERING THE RADIO."},
    {46, "THE OWNERS WANT TO KNOW WHY,"},
    {47, "AND THEY WANT IT KEPT QUIET."},
    {48, "THERE ARE PEOPLE ON BOARD"},
    {49, "WHO AREN'T ON ANY MANIFEST."},
    {50, "ARMED?"},
    {51, "THEY ALWAYS ARE."},
    {52, "GO IN THROUGH THE HOLD."},
    {53, "NOBODY WATCHES THE HOLD."},
    {54, "AND WHEN IT'S DONE,"},
    {55, "THE CAR TAKES YOU AWAY FROM HERE."},
    {56, "THE CAR IS YOURS TONIGHT."},
    {57, "DON'T KEEP THE SHIP WAITING."},
    {58, "I'LL BE BACK BEFORE SUNRISE."},
    {59, "KEEP THE ENGINE WARM."},
    {60, "YOU TOOK YOUR TIME."},
    {61, "THE SHIP HAS BEEN QUIET SINCE MIDNIGHT."},
    {62, "WHOEVER WENT BELOW DECK"},
    {63, "LEFT NOTHING STANDING IN THE HOLD."},
    {64, "THE HARBOUR MASTER WANTS"},
    {65, "IT KEPT OUT OF THE PAPERS."},
    {66, "HE ISN'T THE ONLY ONE."},
    {67, "THE WHOLE DOCK IS TALKING."},
    {86, "GUESS IT'LL MAKE THE PRESS HAPPY,"},
    {346, "Here's Dale Corwin!"},
    {356, "DALE?"},
    {360, "..."},
    {361, ""},
    {1562, "..."},
    {1563, ""},
    // The conversation host's demo room 77.
    {2950, "SO YOU FINALLY CAME."},
    {2951, "SIT TIGHT, WE ARE NOT DONE YET."},
    {2952, "I WAS TOLD YOU HAD WORK."},
    {2953, "WHAT KIND OF WORK?"},
    {2954, "THE KIND THAT PAYS IN CASH."},
    {2955, "AND ASKS NO QUESTIONS."},
    {2956, "HE TALKS TOO MUCH."},
    {2957, "BUT HE IS RIGHT."},
    {2958, "THE SHIPMENT COMES IN TONIGHT."},
    {2959, "PIER NINE, AFTER MIDNIGHT."},
    {2960, "AND IF I SAY NO?"},
    {2961, "..."},
    {2962, "NOBODY SAYS NO TO ME."},
    {2963, "NOT TWICE, ANYWAY."},
    {2964, "THINK IT OVER."},
    {2965, "THE DOOR IS BEHIND YOU."},
    {2966, "WE WILL BE WATCHING."},
    {2967, "DO NOT BE LATE."},
    {2968, "TAKE THE BACK STAIRS."},
    {2969, "THE FRONT IS BEING WATCHED."},
    {2970, "GO ON, THEN."},
    {2971, "WE ARE DONE HERE."},
    // The rest of the dockside lot's talk.
    {2980, "WHO SENT YOU?"},
    {2981, "I DON'T KNOW YOUR FACE."},
    {2982, "NOBODY SENDS ME."},
    {2983, "I WORK THE NIGHT SHIFT HERE."},
    {2984, "THEN YOU SAW THE CREW"},
    {2985, "COME OFF THAT SHIP."},
    {2986, "I SAW A VAN WITH NO PLATES"},
    {2987, "HEADING FOR THE RECORDS OFFICE."},
    {2988, "THE RECORDS OFFICE."},
    {2989, "THAT'S WHERE THE CASE FILES ARE."},
    {2990, "THEN YOU'D BETTER GET THERE"},
    {2991, "BEFORE THEY BURN THEM."},
    {2992, "AND YOU?"},
    {2993, "YOU NEVER SAW ME."},
    {2994, "I NEVER SEE ANYONE."},
    {2995, "YOUR CAR IS WAITING."},
};

constexpr int32_t kEnglish = 1;
constexpr int32_t kGerman = 3;

// The game's objects, the base's input filters and the dialogue
// subsystem's events; the content tool's localisation table.
class EveryDialogueRun : public LevelRoom {
protected:
    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = LevelRoom::Options();
        options.events = lists_.Lists();
        return options;
    }
    void SetUp() override
    {
        LevelRoom::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(path_.Open());
        ASSERT_NO_FATAL_FAILURE(LoadContentTexts());
        SetGlobal(GlobalSlot::skip_hold_steps, 0);
        ASSERT_NE(Create(ObjectId::objGameController), nullptr);
    }
    void TearDown() override
    {
        qwv2::use_generated_content_code(false);
        Clear(ObjectId::objDialogueController);
        path_.Close();
        TxLocalizationManager::Destroy();
        LevelRoom::TearDown();
    }

    void LoadContentTexts()
    {
        filetest::TempFolder folder;
        const std::string out = folder / "texts.bin";
        const std::string command = std::string("'") + RK_PYTHON + "' -c \"import sys; sys.path.insert(0, '" +
                                    RK_SOURCE_DIR +
                                    "'); from tools.content import content_set, localization, prepare; "
                                    "localization.write_localization('" +
                                    out + "', localization.description_languages(content_set.load(prepare.DEMO)))\"";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string bytes = filetest::ReadFile(out).value_or("");
        texts_.assign(bytes.begin(), bytes.end());
        TxLocalizationManager::Create();
        ASSERT_TRUE(TxLocalizationManager::Instance()->Load(
            TxPointer<TxStream>(new TxMemoryStream(texts_.data(), texts_.size(), false))));
        TxLocalizationManager::Instance()->SetLanguage(kEnglish);
    }

    // What one page showed.
    struct Shown {
        int page;
        std::string top, bottom;
    };
    struct Run {
        std::vector<Shown> pages;  // each page once, in the order shown
        bool ended = false;
        bool turnsPages = false;
        gml::GMLInstance* controller = nullptr;
    };

    static std::string Line(gml::GMLInstance* controller, VariableId lines, int page)
    {
        const TxString* text = gml::value_text(gml::value_element_get(Variable(controller, lines), page));
        return text ? std::string(text->CStr()) : std::string("<no line>");
    }

    // Starts the dialogue and presses Enter every other step, recording each
    // page as it first shows, until the controller is gone or the steps run
    // out (or, in room 211, it reaches page 1).
    Run Play(int32_t room, double number, int stepLimit)
    {
        Run run;
        Clear(ObjectId::objDialogueController);
        // The room the room manager keeps, so that the update phases run.
        room_.roomIndex = room;
        EnterRoom(room);
        Value key(number), ignored;
        dialogue_start(ignored.out(), self_.get(), self_.get(), key.get());
        run.controller = gml::script::first_instance(ObjectId::objDialogueController);
        if (run.controller == nullptr) return run;
        run.turnsPages = VariableNumber(run.controller, VariableId::advance_delay) > 0;
        for (int step = 0; step < stepLimit; ++step) {
            gml::GMLInstance* controller = gml::script::first_instance(ObjectId::objDialogueController);
            if (controller == nullptr) {
                run.ended = true;
                break;
            }
            const int page = static_cast<int>(VariableNumber(controller, VariableId::page));
            if (run.pages.empty() || run.pages.back().page != page)
                run.pages.push_back({page, Line(controller, VariableId::line_top, page),
                                     Line(controller, VariableId::line_bottom, page)});
            if (room == ToIndex(RoomId::room_211) && page == 1) break;
            if (step % 2 == 0) path_.input->OnSdlKeyDown(SDL_SCANCODE_RETURN, 0);
            else path_.input->OnSdlKeyUp(SDL_SCANCODE_RETURN, 0);
            path_.Frame();
            gml::InstanceManager::Instance()->UpdateInstances(1.0 / 60.0);
        }
        path_.input->OnSdlKeyUp(SDL_SCANCODE_RETURN, 0);
        path_.Frame();
        return run;
    }

    // The English text of a dialogue line.
    static std::string English(int id)
    {
        const auto worded = kWordedLines.find(id);
        return worded != kWordedLines.end() ? worded->second : "LINE " + std::to_string(id);
    }

    // Makes the entry's set the one chosen (the ending flags, the variant
    // flag, the generated content for what only its rooms ask for); false
    // when no setting does.
    static bool ChooseSet(const DialogueEntry& entry)
    {
        qwv2::use_generated_content_code(entry.guard == &qwv2::generated_content_in_use);
        if (entry.guard == nullptr) return true;
        const double kEndings[][3] = {{1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {1, 2, 1}};
        for (const double variant : {0.0, 1.0}) {
            SetGlobal(GlobalSlot::dialogue_variant_flag, variant);
            for (const auto& endings : kEndings) {
                for (uint32_t i = 0; i < 3; ++i)
                    gml::value_set_real(gml::value_element(Global(GlobalSlot::endings), i), endings[i]);
                if (entry.guard()) return true;
            }
        }
        return false;
    }

    const qwv2::GameRegistrationLists lists_{kSubsystems};
    static constexpr qwv2::SubsystemTablesFunction kSubsystems[] = {&qwv2::base_registrations,
                                                                    &qwv2::cutscenes_registrations};
    inputpath::GameInputPath path_;
    std::vector<uint8_t> texts_;
};

TEST_F(EveryDialogueRun, EveryDialogueOfEveryRoomShowsItsPagesAndEnds)
{
    int played = 0;
    for_each_entry([this, &played](int part, const DialogueBlock& block, const DialogueEntry& entry, int start) {
        ASSERT_TRUE(ChooseSet(entry));
        const int last = entry_last_page(entry);
        for (const int32_t room : block_rooms(block)) {
            SCOPED_TRACE("part " + std::to_string(part) + ", room " + std::to_string(room) + ", dialogue " +
                         std::to_string(entry.number));
            const Run run = Play(room, entry.number, 60 + 16 * (last + 1));
            ASSERT_NE(run.controller, nullptr);
            ++played;
            const bool holds = room == ToIndex(RoomId::room_211) && run.turnsPages;
            EXPECT_TRUE(run.ended || holds) << "the dialogue did not end";
            ASSERT_FALSE(run.pages.empty());
            // Page 0 first, then one page at a time, never past the last.
            for (size_t i = 0; i < run.pages.size(); ++i) EXPECT_EQ(run.pages[i].page, static_cast<int>(i));
            EXPECT_LE(static_cast<int>(run.pages.size()), last + 1);
            if (run.turnsPages && !holds) {
                EXPECT_EQ(static_cast<int>(run.pages.size()), last + 1);
            }
            for (const Shown& shown : run.pages) {
                if (entry.pages == 0) break;  // a portrait without lines
                const int write = entry.samePage ? entry.pages - 1 : shown.page;
                const int upper = qwv2::dialogue::dialogue_page_text(entry, start, write);
                EXPECT_EQ(shown.top, English(upper)) << "page " << shown.page;
                EXPECT_EQ(shown.bottom, English(upper + 1)) << "page " << shown.page;
            }
        }
    });
    EXPECT_GT(played, 700);
}

// The lines are looked up in the language of the moment the dialogue
// starts: German shows the German placeholders, the worded lines stay
// exactly as the controller compares them.
TEST_F(EveryDialogueRun, ADialogueStartedInGermanShowsTheGermanLines)
{
    TxLocalizationManager::Instance()->SetLanguage(kGerman);
    Run run = Play(ToIndex(RoomId::room_161), 0, 100);
    ASSERT_FALSE(run.pages.empty());
    EXPECT_EQ(run.pages[0].top, "ZEILE 1556");
    EXPECT_EQ(run.pages[0].bottom, "ZEILE 1557");
    run = Play(ToIndex(RoomId::room_79), 2, 100);
    ASSERT_FALSE(run.pages.empty());
    EXPECT_EQ(run.pages[0].top, "ZEILE 352");
    if (run.turnsPages) {
        ASSERT_EQ(run.pages.size(), 3u);
        EXPECT_EQ(run.pages[2].top, "DALE?");
    }
}

}  // namespace
}  // namespace dialoguerun
