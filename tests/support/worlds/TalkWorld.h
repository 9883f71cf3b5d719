// A story room for the conversation hosts, directors and talkers: the
// dialogue world (the game controller, the real dialogue controller, texts
// "TEXT n", view 0 of 640 x 360) with the story characters (their extras too) and the still
// and level props registered (a title card placed here is inert). Rooms are chosen by their
// dialogue content: RoomWithDialogues(n) is a room whose content holds the
// numbers 0 to n - 1, so that the talkers' runs meet real pages; a room
// without content lets the runner skip every number.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Software/Code/kit/characters/PlayerReach.h"
#include "Software/Code/kit/characters/SceneConversation.h"
#include "Software/Code/scenes/dialogue/SceneDialogueService.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "tests/support/worlds/DialogueWorld.h"

namespace qwv2 {
SubsystemTables story_talkers_registrations();
SubsystemTables story_directors_registrations();
SubsystemTables story_cars_registrations();
SubsystemTables story_actors_registrations();
SubsystemTables cutscenes_shared_users_registrations();
SubsystemTables story_talkers_shared_users_registrations();
SubsystemTables story_directors_shared_users_registrations();
SubsystemTables story_cars_shared_users_registrations();
SubsystemTables story_actors_shared_users_registrations();
SubsystemTables static_props_shared_users_registrations();
SubsystemTables level_props_shared_users_registrations();
SubsystemTables level_overlays_shared_users_registrations();
SubsystemTables scene_actors_shared_users_registrations();
SubsystemTables animated_props_shared_users_registrations();
SubsystemTables doors_props_walls_shared_users_registrations();
SubsystemTables downed_enemies_shared_users_registrations();
SubsystemTables gore_shared_users_registrations();
SubsystemTables scene_doubles_shared_users_registrations();
}  // namespace qwv2

namespace talkworld {

using namespace dialogueworld;
namespace script = gml::script;

inline constexpr qwv2::SubsystemTablesFunction kTalkSubsystems[] = {
    &qwv2::cutscenes_registrations,
    &qwv2::story_talkers_registrations,
    &qwv2::story_directors_registrations,
    &qwv2::story_cars_registrations,
    &qwv2::story_actors_registrations,
    &qwv2::static_props_registrations,
    &qwv2::level_props_pieces_registrations,
    &qwv2::level_overlays_registrations,
    &qwv2::scene_actors_figures_registrations,
    &qwv2::cutscenes_shared_users_registrations,
    &qwv2::story_talkers_shared_users_registrations,
    &qwv2::story_directors_shared_users_registrations,
    &qwv2::story_cars_shared_users_registrations,
    &qwv2::story_actors_shared_users_registrations,
    &qwv2::static_props_shared_users_registrations,
    &qwv2::level_props_shared_users_registrations,
    &qwv2::level_overlays_shared_users_registrations,
    &qwv2::scene_actors_shared_users_registrations,
    &qwv2::animated_props_shared_users_registrations,
    &qwv2::doors_props_walls_shared_users_registrations,
    &qwv2::downed_enemies_shared_users_registrations,
    &qwv2::gore_shared_users_registrations,
    &qwv2::scene_doubles_shared_users_registrations,
};

inline constexpr int32_t kRoomCount = 387;

class TalkWorld : public DialogueWorld {
protected:
    TalkWorld() : DialogueWorld(kTalkSubsystems) {}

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

    int dialogues_ = 0;
    double lastShown_ = 0;
};

}  // namespace talkworld
