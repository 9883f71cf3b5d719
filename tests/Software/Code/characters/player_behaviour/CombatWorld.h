// The contact-kill and finisher tests' world: the player behaviour world
// with every sprite constant bound to its own index and the sprite-keyed
// tables built, the player (object 35) placed, and helpers that find an
// enemy kind of a faction and read a variable's value as the scripts left
// it.
#pragma once

#include <cmath>

#include "Software/Code/characters/player_behaviour/BoundValues.h"
#include "Software/Code/characters/player_behaviour/PlayerWorld.h"

namespace playertest {

class CombatWorld : public PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        BindSpritesExcept({});
        sprite_tables_build();
        player_anim_end_table_build();
        player_combat_tables_build();
        player_ = Put(ObjectId::objPlayerWithUseKey, 100, 100);
    }

    // An object whose parent is the faction and that no lookup names on its
    // own.
    static int32_t ChildOf(ObjectId faction)
    {
        const int32_t parent = object_index(faction);
        for (int32_t object = 0; object < qwv2::catalogue::kObjectIdCount; ++object) {
            if (script::object_parent(object) != parent) continue;
            bool named = false;
            for (int32_t own : {40, 42, 41, 126, 125, 233, 2308, 2286, 1886, 2287, 2145})
                named = named || own == object;
            if (!named) return object;
        }
        ADD_FAILURE() << "no child of faction " << parent;
        return 0;
    }
    // The first player becomes an instance of the object, at (100, 100). A
    // player the case before destroyed is given back to the pool already.
    void UsePlayer(int32_t object)
    {
        if (worldsupport::is_live_instance(player_)) gml::instance_destroy(player_);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
        player_ = PutObject(object, 100, 100);
    }
    void UsePlayer(ObjectId object) { UsePlayer(object_index(object)); }
    static GMLInstance* PutObject(int32_t object, double x, double y)
    {
        return Put(static_cast<ObjectId>(object), x, y);
    }
    static bool IsUndefined(GMLInstance* i, VariableId v)
    {
        return gml::value_tag(script::slot(i, v)) == gml::ValueTag::Undefined;
    }
    static double Pose(GMLInstance* i) { return script::get(i, Builtin::sprite_index); }
    static void SetPose(GMLInstance* i, double sprite) { script::set(i, Builtin::sprite_index, sprite); }
    // A lookup's result as a number, -1 for the undefined result.
    static double OrMinusOne(double value) { return qwv2::player::is_undefined(value) ? -1.0 : value; }

    GMLInstance* player_ = nullptr;
};

}  // namespace playertest
