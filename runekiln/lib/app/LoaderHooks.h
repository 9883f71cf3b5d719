// The entry points through which the loader's stages reach subsystems that
// live outside the loader: the game's hooks and the managers of graphics,
// resources, atlases, collision, fonts, sounds and the first room. Each
// stage calls exactly one of these per piece of work, so a subsystem is
// wired in by filling in its entry point here.
#pragma once

#include "engine/core/TxPointer.h"
#include "engine/core/TxString.h"

class TxMount;

namespace gml {
namespace loader_hooks {

// Stage 4: the game mounts its patch archive over the data archive.
void mount_patch_archive(const TxPointer<TxMount>& dataArchive, const TxString& dataArchivePath);
// Stage 5 and its undo: the runtime graphics context and its command thread.
void create_graphics();
void destroy_graphics();
// Stage 7: the game loads its language setting.
void language_setting_load(int32_t mode);
// Stage 9: the Steam Workshop object (only when Steam is initialised); it
// is destroyed with the managers.
void create_workshop();
void destroy_workshop();
// Stage 12: the managers of subsystems built elsewhere, in the places the
// manager order gives them.
void create_surface_table();
void destroy_surface_table();
void create_atlas_manager();
void destroy_atlas_manager();
void create_primitive_renderer();
void destroy_primitive_renderer();
void create_audio_manager();
void destroy_audio_manager();
void create_button_images();
void destroy_button_images();
// Stage 13.
void load_button_images(const TxString& path);
// Stages 14 to 20: the resource tables (file names without their folder).
void read_backgrounds(const TxString& fileName);
void read_rooms(const TxString& fileName);
void read_clusters(const TxString& fileName);
void read_sprites(const TxString& fileName);
void read_objects(const TxString& fileName);
void read_fonts(const TxString& fileName);
void read_sounds(const TxString& fileName);
// Stage 22.
void read_atlases(const TxString& atlases, const TxString& levelAtlases);
// Stage 23.
void read_collision_tables(const TxString& events, const TxString& masks);
// Stages 24 and 25 (they stop early when a quit was requested).
void load_fonts();
void load_sounds();
// Stage 26: globals reset, resource constants bound, first room requested,
// then the game's room-size hook.
void start_game();

}  // namespace loader_hooks
}  // namespace gml
