/*
 * Stores a rectangle count and then the rectangles' edges in one instance's variables, element by
 * element, with a selectable write order inside each rectangle.
 */
#include "Software/Code/level/creation_code/SpawnRectangles.h"

#include "Software/Code/level/creation_code/BodyForms.h"

namespace qwv2::creation_code {

void set_spawn_rectangles(gml::GMLInstance* self, double count, EdgeOrder order,
                          std::initializer_list<SpawnRectangle> rectangles)
{
    // The count is written as given and not derived from the list, so the caller has to keep the
    // two equal.
    set_variable(self, VariableId::spawn_block_count, count);
    uint32_t i = 0;
    for (const SpawnRectangle& r : rectangles) {
        set_element(self, VariableId::spawn_block_left, i, r.left);
        // Only top and right trade places between the two orders; left stays first and bottom
        // last.
        if (order == EdgeOrder::LeftTopRightBottom) {
            set_element(self, VariableId::spawn_block_top, i, r.top);
            set_element(self, VariableId::spawn_block_right, i, r.right);
        } else {
            set_element(self, VariableId::spawn_block_right, i, r.right);
            set_element(self, VariableId::spawn_block_top, i, r.top);
        }
        set_element(self, VariableId::spawn_block_bottom, i, r.bottom);
        ++i;
    }
}

}  // namespace qwv2::creation_code
