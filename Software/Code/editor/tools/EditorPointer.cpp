/*
 * Asks the runtime's shared input manager on each call and keeps no copy here, so callers need no
 * setup first.
 */
#include "Software/Code/editor/tools/EditorPointer.h"

#include "runekiln/lib/input/InputManager.h"

namespace qwv2::editor {

double editor_mouse_x()
{
    const gml::InputManager* input = gml::InputManager::Instance();
    return input == nullptr ? 0 : input->MouseX();
}

double editor_mouse_y()
{
    const gml::InputManager* input = gml::InputManager::Instance();
    return input == nullptr ? 0 : input->MouseY();
}

}  // namespace qwv2::editor
