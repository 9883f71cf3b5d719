#include "engine/input/TxController.h"

TxControllerElement* TxController::FindElements(int32_t kind, int32_t index)
{
    for (TxControllerElement* element : elements_)
        if (element->kind == kind && element->index == index) return element;
    // Writes to the null element are dropped with the next lookup.
    static thread_local TxControllerElement none;
    none = TxControllerElement{};
    return &none;
}
