// A level for the choice screens: the game controller's world with the
// sine table, the base subsystem's event tables and those of the homes a
// caller names (the screens' own, the actors beside them, the arrival
// vehicle), and the helpers their tests share: a screen's key and click
// events, steps of every instance, the player file and the checkpoint's
// round trip. The tests that draw the screens' overlays stand on
// ChoiceOverlayWorld.h; tests/support/ChoiceScreenHomes.h names the homes
// every choice screen works with.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "Software/Code/base/Registration.h"
#include "tests/support/ControllerRoom.h"
#include "Software/Code/state/files/TempSave.h"
#include "Software/Code/state/files/ProgressScripts.h"
#include "Software/Code/kit/menus/ChoiceScreenShared.h"
#include "runekiln/lib/events/EventTypes.h"
#include "runekiln/lib/resources/ResourceDatabase.h"
#include "runekiln/lib/resources/RoomManager.h"
#include "runekiln/lib/state/GameState.h"

namespace choicescreentest {

using namespace qwv2::catalogue;
using gml::script::Value;

class ChoiceScreenWorld : public controllertest::ControllerRoom {
protected:
    // A plain level of the room table (the controller world's own room is
    // not one, so a checkpoint could not load back into it).
    static constexpr int32_t kChoiceLevel = 51;

    // The world running the base subsystem's handlers and those of `homes`.
    explicit ChoiceScreenWorld(std::span<const qwv2::SubsystemTablesFunction> homes) : ControllerRoom(WithBase(homes))
    {
    }

    gml::HeadlessOptions Options() override
    {
        gml::HeadlessOptions options = ControllerRoom::Options();
        options.sineTable = options.input = true;
        const auto objects = options.tables;
        // The plain level and the choice room as rooms of the table, so that
        // a checkpoint taken in them loads back.
        options.tables = [objects](gml::ResourceDatabase& data) {
            objects(data);
            std::vector<gml::RoomRecord> rooms;
            for (int32_t index : {kChoiceLevel, ToIndex(RoomId::rmCharacterChoiceA)}) {
                gml::RoomRecord room;
                room.roomIndex = static_cast<int16_t>(index);
                room.width = 960;
                room.height = 640;
                room.speed = 60;
                rooms.push_back(std::move(room));
            }
            data.SetRoomTable(std::move(rooms), {kChoiceLevel, ToIndex(RoomId::rmCharacterChoiceA)});
        };
        return options;
    }

    // Goes into a room of the table (the level's controller made anew in it).
    void Enter(int32_t room)
    {
        worldsupport::enter_room(room);
        ASSERT_TRUE(gml::RoomManager::Instance()->ProcessRoomChange());
        controller_ = Create(ObjectId::objGameController, kControllerX, kControllerY);
        ASSERT_NE(controller_, nullptr);
        gml::room_array_set(gml::kViewWView, 0, 640);
        gml::room_array_set(gml::kViewHView, 0, 360);
    }

    void SetUp() override
    {
        ControllerRoom::SetUp();
        if (HasFatalFailure()) return;
        // The world's first room is left for good, whatever persistence an
        // earlier world left in the global.
        gml::value_set_real(&gml::room_persistent_global(), 0.0);
        ASSERT_NO_FATAL_FAILURE(Enter(kChoiceLevel));
        for (GlobalSlot unlocks : {GlobalSlot::crew_unlocks, GlobalSlot::heir_unlocks, GlobalSlot::viper_unlocks,
                                   GlobalSlot::trooper_weapons})
            Unlock(unlocks, {});
    }

    // The unlock global := an array of `count` flags, 1 at the listed entries.
    static void Unlock(GlobalSlot unlocks, std::initializer_list<int> open, int count = 5)
    {
        gml::GMLValue* array = gml::script::global(unlocks);
        for (int k = 0; k < count; ++k) gml::value_set_real(gml::value_element(array, static_cast<uint32_t>(k)), 0);
        for (int k : open) gml::value_set_real(gml::value_element(array, static_cast<uint32_t>(k)), 1);
    }

    // A move of the highlight: with the listed entries unlocked, A (or D)
    // from one entry lands on another.
    struct MoveCase {
        const char* name;
        std::initializer_list<int> open;
        double from;
        bool right;
        double to;
    };
    // Every case on a screen that make() opens once the unlock global holds
    // the case's entries; the screen and the objects named go afterwards.
    template <class Make>
    void ExpectMoves(GlobalSlot unlocks, int count, std::span<const MoveCase> cases, Make make,
                     std::initializer_list<ObjectId> remove)
    {
        for (const MoveCase& c : cases) {
            SCOPED_TRACE(c.name);
            Unlock(unlocks, c.open, count);
            gml::GMLInstance* screen = make();
            gml::script::set(screen, VariableId::talk_index, c.from);
            c.right ? KeyD(screen) : KeyA(screen);
            EXPECT_EQ(Of(screen, VariableId::talk_index), c.to);
            for (ObjectId object : remove) DestroyAll(object);
        }
    }

    static void Fire(gml::GMLInstance* screen, int32_t type, int32_t subtype)
    {
        Value t(type), s(subtype);
        gml::event_perform(screen, screen, t.get(), s.get());
    }
    static void KeyA(gml::GMLInstance* screen) { Fire(screen, gml::kEventKeyPress, gml::script::kVkA); }
    static void KeyD(gml::GMLInstance* screen) { Fire(screen, gml::kEventKeyPress, gml::script::kVkD); }
    static void Confirm(gml::GMLInstance* screen) { Fire(screen, gml::kEventMouse, gml::kMousePressedAnywhere); }
    static void Steps(int n)
    {
        for (int k = 0; k < n; ++k) UpdateStep();
    }
    static double Of(gml::GMLInstance* instance, VariableId variable) { return gml::script::get(instance, variable); }
    static double Of(gml::GMLInstance* instance, gml::script::Builtin variable)
    {
        return gml::script::get(instance, variable);
    }
    static double Element(gml::GMLInstance* instance, VariableId array, int k)
    {
        return qwv2::choice::choice_element(instance, array, k);
    }
    static bool Live(ObjectId object) { return !Instances(object).empty(); }

    double PlayerFile() { return player_file_number(controller_); }
    void WritePlayerFile(double value)
    {
        Value ignored;
        player_file_save(ignored.out(), controller_, controller_, Value(value).get());
    }
    // A restart from the checkpoint: the saved state loaded back. Loading
    // it replaces every instance, the controller too: the one held before is
    // given back to the pool, and the loaded one is held instead.
    void Restart()
    {
        Value ignored;
        ASSERT_EQ(gml::value_number(tempsave_load(ignored.out(), controller_, controller_)), 1.0);
        ASSERT_TRUE(gml::LoadGameState());
        controller_ = gml::script::first_instance(ObjectId::objGameController);
        ASSERT_NE(controller_, nullptr) << "the checkpoint holds the controller";
    }

    static std::vector<qwv2::SubsystemTablesFunction> WithBase(std::span<const qwv2::SubsystemTablesFunction> homes)
    {
        std::vector<qwv2::SubsystemTablesFunction> subsystems = {&qwv2::base_registrations};
        subsystems.insert(subsystems.end(), homes.begin(), homes.end());
        return subsystems;
    }
};

}  // namespace choicescreentest
