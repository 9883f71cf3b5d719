// The product's folders: where the engine keeps the game's configuration
// and save data.
#pragma once

// Sets the config and save-data roots to the product folder and makes the
// file system when there is none yet.
void init_application_names();
