// A story room for the conversation hosts, directors and talkers: the
// dialogue world (the game controller with its own events, the real
// dialogue controller, texts "TEXT n", view 0 of 640 x 360) with the homes a
// test plays registered: its fixture gives the story characters' lists (the
// talkers', directors', cars', actors') and those of the still and level
// props it meets (a title card placed here is inert). Rooms are chosen by
// their dialogue content: RoomWithDialogues(n) is a room whose content holds
// the numbers 0 to n - 1, so that the talkers' runs meet real pages; a room
// without content lets the runner skip every number.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/scenes/dialogue/SceneDialogueService.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "tests/support/PlayedControllerRoom.h"
#include "tests/support/worlds/DialogueWorld.h"

namespace talkworld {

using namespace dialogueworld;
namespace script = gml::script;

inline constexpr int32_t kRoomCount = 387;

class TalkWorld : public DialogueWorld {
protected:
    // `homes`: the lists of the story characters and props the test plays.
    explicit TalkWorld(std::span<const qwv2::SubsystemTablesFunction> homes)
        : DialogueWorld(controllertest::kPlayedControllerSubsystems, kDialogueSubsystems), talkLists_(homes)
    {
        for (const gml::RegistrationList& list : talkLists_.Lists()) tables_.push_back(list);
    }

    void SetUp() override
    {
        DialogueWorld::SetUp();
        if (HasFatalFailure()) return;
        Set(GlobalSlot::view_turn_mode, 0);
    }

    // The first room whose content holds dialogues 0 to count - 1.
    static int32_t RoomWithDialogues(int count)
    {
        for (int32_t room = 0; room < kRoomCount; ++room) {
            bool all = true;
            for (int n = 0; n < count && all; ++n) all = qwv2::dialogue::room_has_dialogue(room, n);
            if (all) return room;
        }
        return -1;
    }
    // A room whose content holds no dialogue at all.
    static int32_t RoomWithoutDialogues()
    {
        for (int32_t room = 0; room < kRoomCount; ++room) {
            bool none = true;
            for (int n = 0; n < 20 && none; ++n) none = !qwv2::dialogue::room_has_dialogue(room, n);
            if (none) return room;
        }
        return -1;
    }
    void EnterWithDialogues(int count)
    {
        const int32_t room = RoomWithDialogues(count);
        ASSERT_GE(room, 0) << "no room holds dialogues 0 to " << count - 1;
        Enter(room);
    }

    static gml::GMLInstance* Player(double x, double y) { return PutPlayer(ObjectId::objPlayerWithUseKey, x, y, 1); }
    using DialogueWorld::Var;
    static double Var(gml::GMLInstance* i, Builtin b) { return script::get(i, b); }
    static double Control(gml::GMLInstance* player) { return Var(player, VariableId::control_enabled); }
    static double State(gml::GMLInstance* i) { return Var(i, VariableId::scene_state); }
    static double ViewX() { return gml::room_array_number(gml::kViewXView, 0); }
    static double ViewY() { return gml::room_array_number(gml::kViewYView, 0); }
    static void PutView(double x, double y)
    {
        gml::room_array_set(gml::kViewXView, 0, x);
        gml::room_array_set(gml::kViewYView, 0, y);
    }
    // The dialogue shown, or 0 (a new controller may take the record of
    // the last one).
    static double DialogueId() { return Talking() ? script::get(Dialogue(), Builtin::id) : 0; }
    // The game controller's cue sprite, as a running dialogue's line sets it.
    void SetCue(double sprite) { script::set(controller_, VariableId::scene_cue_sprite, sprite); }

    // Ticks, pressing through every page of every dialogue shown, until the
    // test holds (at most `limit` ticks); the ticks taken, or -1. The
    // dialogues that appeared are counted.
    int AnswerUntil(const std::function<bool()>& done, int limit = 6000)
    {
        for (int tick = 1; tick <= limit; ++tick) {
            Tick(Talking());
            const double shown = DialogueId();
            if (shown != 0 && shown != lastShown_) ++dialogues_;
            lastShown_ = shown;
            if (done()) return tick;
        }
        return -1;
    }
    // Ticks without a press.
    static void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) Tick(false);
    }
    // Ticks until the test holds without pressing; the ticks taken or -1.
    static int TicksUntil(const std::function<bool()>& done, int limit)
    {
        for (int tick = 1; tick <= limit; ++tick) {
            Tick(false);
            if (done()) return tick;
        }
        return -1;
    }
    // Ends the dialogue shown at once (its last page read).
    static void CloseDialogue()
    {
        DestroyAll(ObjectId::objDialogueController);
        Flush();
    }

    const qwv2::GameRegistrationLists talkLists_;
    int dialogues_ = 0;
    double lastShown_ = 0;
};

}  // namespace talkworld
