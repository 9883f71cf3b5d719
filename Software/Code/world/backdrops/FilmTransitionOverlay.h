// The film scenes' transition (object 2185): a coloured sweep reveals the
// screen when the room starts; once `closing` is 1 the mirrored sweep closes
// it while the music fades, then, after a one-second pause, the next track
// starts and the next room is entered. Film grain every draw. The pause is
// slept in short slices and cut short by a quit request (a window close,
// SIGTERM), so the program can end at once and write its saves.
#pragma once

namespace gml {
class GMLInstance;
}  // namespace gml

void film_transition_create(gml::GMLInstance* self, gml::GMLInstance* other);
void film_transition_draw(gml::GMLInstance* self, gml::GMLInstance* other);

// The pause before the room change, its slices and the quit check; tests
// put their own in place (null puts the real ones back).
struct FilmPauseHooks {
    void (*sleep)(int milliseconds);
    bool (*quit_requested)();
};
void film_transition_set_hooks(const FilmPauseHooks* hooks);
