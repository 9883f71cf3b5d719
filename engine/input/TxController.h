// An input device as the engine models it: a shared object with a kind, an
// id unique among the input manager's live controllers, and typed input
// elements (a button set, axes, a rumble motor ...) listed by element kind in
// the order the concrete controller registered them. The elements are
// members of the concrete controller; the lists only point at them.
#pragma once

#include "engine/core/TxReferencedObject.h"
#include "engine/input/TxInputElements.h"

#include <cstdint>
#include <map>
#include <vector>

// Controller kinds.
constexpr int32_t kTxControllerAny = 0;
constexpr int32_t kTxControllerGamepad = 1;
constexpr int32_t kTxControllerMouse = 2;
constexpr int32_t kTxControllerKeyboard = 3;

// Pad families, for the button pictures: an XInput-class pad, and two
// families whose face buttons are cross, circle, square and triangle.
constexpr int32_t kTxPadTypeOther = 0;
constexpr int32_t kTxPadTypeXInput = 1;
constexpr int32_t kTxPadTypeCrossFamilyA = 3;
constexpr int32_t kTxPadTypeCrossFamilyB = 4;

class TxController : public TxReferencedObject {
public:
    TxController(int32_t kind, int32_t id) : kind_(kind), id_(id) {}
    ~TxController() override = default;

    TxController(const TxController&) = delete;
    TxController& operator=(const TxController&) = delete;

    // Game thread, once per frame: pulls the device state into the elements.
    virtual void Update() = 0;
    // Clears the key or button state; nothing for most devices.
    virtual void ResetState() {}

    int32_t GetKind() const { return kind_; }
    int32_t GetId() const { return id_; }
    int32_t GetPadType() const { return padType_; }

    // The first element of the kind whose index matches, in registration
    // order; the shared null element (kind 0) when there is none.
    const TxInputElement* GetElement(int32_t kind, int32_t index) const;

    // The element of E's kind with the index, or null; writers use these.
    template <class E>
    E* FindElement(int32_t index = 0)
    {
        return const_cast<E*>(static_cast<const TxController*>(this)->FindElement<E>(index));
    }
    template <class E>
    const E* FindElement(int32_t index = 0) const
    {
        const TxInputElement* element = GetElement(E::kKind, index);
        return element->kind == E::kKind ? static_cast<const E*>(element) : nullptr;
    }

protected:
    // Appends the element to the list of its kind (constructors only).
    void AddElement(TxInputElement* element) { elements_[element->kind].push_back(element); }
    void SetPadType(int32_t padType) { padType_ = padType; }

private:
    const int32_t kind_;
    const int32_t id_;
    std::map<int32_t, std::vector<TxInputElement*>> elements_;
    int32_t padType_ = kTxPadTypeOther;
};
