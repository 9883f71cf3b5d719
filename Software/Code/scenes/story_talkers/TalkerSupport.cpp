/*
 * Wraps engine calls and shared services so that the talkers can work with plain numbers and
 * instance pointers instead of Value objects. The helpers keep no state of their own: each call
 * looks up the instance, global or service afresh, so a result holds only for the moment it was
 * read.
 */
#include "Software/Code/scenes/story_talkers/TalkerSupport.h"

#include "Software/Code/scenes/dialogue/SceneDialogueService.h"
#include "Software/Code/state/music/HudMusic.h"
#include "catalogue/Globals.h"
#include "runekiln/lib/object/InstanceBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace qwv2::talkers {

using namespace gml::script;

gml::GMLInstance* player() { return first_instance(catalogue::ObjectId::objPlayerParent); }

const characters::DialogueService& talk() { return dialogue::scene_dialogue_service(); }

double count_of(catalogue::ObjectId object)
{
    Value number, index(catalogue::ToIndex(object));
    gml::instance_number(number.out(), index);
    return number.Number();
}

// Both coordinates come from one lookup, so they belong to the same instance. The caller must test
// the result, since x and y are written only on success.
bool position_of(catalogue::ObjectId object, double* x, double* y)
{
    gml::GMLInstance* first = first_instance(object);
    if (first == nullptr) return false;
    *x = get(first, Builtin::x);
    *y = get(first, Builtin::y);
    return true;
}

double x_of(const gml::GMLInstance* i) { return get(i, Builtin::x); }
double y_of(const gml::GMLInstance* i) { return get(i, Builtin::y); }

double game_cue()
{
    // The zero set here is what the caller gets when read_cue writes nothing.
    double cue = 0;
    characters::read_cue(characters::CueSource::GameController, &cue);
    return cue;
}

double turn_mode() { return global_number(catalogue::GlobalSlot::view_turn_mode); }

void set_music_level(double fraction)
{
    Value level(fraction), ignored;
    // The call is made without a self or other instance, so it does not depend on which talker
    // asks.
    set_music_volume_relative(ignored.out(), nullptr, nullptr, level.get());
}

void start_talk(gml::GMLInstance* self, double number) { characters::start_dialogue_checked(self, talk(), number); }

}  // namespace qwv2::talkers
