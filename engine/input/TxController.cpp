#include "engine/input/TxController.h"

namespace {

// Shared answer of every lookup that finds nothing; readers never write it.
const TxInputElement g_nullElement;

}  // namespace

const TxInputElement* TxController::GetElement(int32_t kind, int32_t index) const
{
    auto list = elements_.find(kind);
    if (list != elements_.end())
        for (const TxInputElement* element : list->second)
            if (element->index == index) return element;
    return &g_nullElement;
}
