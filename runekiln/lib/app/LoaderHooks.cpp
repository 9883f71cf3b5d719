// Entry points of the loader's stages. Subsystems that already exist are
// called here; the others are completed when their subsystem is built.
#include "runekiln/lib/app/LoaderHooks.h"

#include "runekiln/lib/app/GlobalVariables.h"
#include "runekiln/lib/app/RuntimeConstants.h"
#include "runekiln/lib/graphics/PrimitiveRenderer.h"
#include "runekiln/lib/graphics/RunekilnGraphics.h"

namespace gml {
namespace loader_hooks {

void mount_patch_archive(const TxPointer<TxMount>&, const TxString&) {}

void create_graphics() { RunekilnGraphics::CreateInstance(); }

void destroy_graphics() { RunekilnGraphics::DestroyInstance(); }

void language_setting_load(int32_t) {}

void create_loading_screen() {}
void destroy_loading_screen() {}
void draw_loading_screen() {}

void create_workshop() {}
void destroy_workshop() {}

void create_surface_table() {}
void destroy_surface_table() {}
void create_atlas_manager() {}
void destroy_atlas_manager() {}
void create_primitive_renderer() { PrimitiveRenderer::Create(); }
void destroy_primitive_renderer() { PrimitiveRenderer::Destroy(); }
void create_audio_manager() {}
void destroy_audio_manager() {}
void create_button_images() {}
void destroy_button_images() {}

void load_button_images(const TxString&) {}
void read_backgrounds(const TxString&) {}
void read_rooms(const TxString&) {}
void read_clusters(const TxString&) {}
void read_sprites(const TxString&) {}
void read_objects(const TxString&) {}
void read_fonts(const TxString&) {}
void read_sounds(const TxString&) {}
void read_atlases(const TxString&, const TxString&) {}
void read_collision_tables(const TxString&, const TxString&) {}
void load_fonts() {}
void load_sounds() {}

void start_game()
{
    // The parts of the game start that exist so far: a fresh global table
    // and the empty working directory.
    reset_global_variables();
    value_set_string(&working_directory_global(), TxString());
}

}  // namespace loader_hooks
}  // namespace gml
