// The level room of the scene actors: the level controller's world with
// the remaining level objects' tables, every object a 16 x 16 sprite
// centred on its position, players placed inert, and the running dialogue
// ended as a click would.
#pragma once

#include "Software/Code/base/InstanceEffects.h"
#include "tests/support/SceneRoom.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/variables/BuiltinVariable.h"

namespace qwv2 {
SubsystemTables scene_actors_figures_registrations();
}  // namespace qwv2

namespace sceneactorstest {

using namespace exitworld;
using gml::script::get;
using gml::script::set;

inline constexpr qwv2::SubsystemTablesFunction kSceneActorSubsystems[] = {&qwv2::scene_actors_figures_registrations};

class SceneActorsWorld : public SceneRoom {
protected:
    SceneActorsWorld() : SceneRoom(kSceneActorSubsystems) {}
    gml::HeadlessOptions Options() override { return WithEveryRoom(SceneRoom::Options()); }

    static double State(gml::GMLInstance* i) { return get(i, VariableId::scene_state); }
    static double Angle(gml::GMLInstance* i) { return get(i, Builtin::image_angle); }
    static double Frame(gml::GMLInstance* i) { return get(i, Builtin::image_index); }
    static double Speed(gml::GMLInstance* i) { return get(i, Builtin::image_speed); }
    static bool Talking() { return gml::script::exists(ObjectId::objDialogueController); }
    static void EndDialogue() { DestroyAll(ObjectId::objDialogueController); }
    static void Flush() { gml::InstanceManager::Instance()->FlushDestroyQueue(); }
    static double Id(gml::GMLInstance* i) { return get(i, Builtin::id); }
    // Whether the instance of the id is still there once the destroy queue
    // is flushed.
    static bool Alive(double id)
    {
        Flush();
        return gml::script::instance_of(id) != nullptr;
    }
    static gml::GMLInstance* Wall(double x, double y)
    {
        gml::GMLInstance* wall = Put(ObjectId::objWall, x, y);
        set(wall, Builtin::solid, 1.0);
        return wall;
    }
};

}  // namespace sceneactorstest
