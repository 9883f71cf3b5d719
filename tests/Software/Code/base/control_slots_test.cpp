// The rebindable slots: rebinding, trading, refusing, and the controls file
// that keeps them.
#include "tests/support/ActionMapTestSupport.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/input/TxKeyTranslation.h"
#include "platform/ByteCursor.h"

namespace {

using actiontest::ActionMapTest;

std::vector<int32_t> keys_of(int32_t action)
{
    std::vector<int32_t> keys;
    for (const QWV2ActionMap::KeyBinding& b : QWV2ActionMap::Instance()->KeyBindings())
        if (b.action == action) keys.push_back(b.key);
    return keys;
}

std::vector<int32_t> mouse_of(int32_t action)
{
    std::vector<int32_t> sources;
    for (const QWV2ActionMap::MouseBinding& b : QWV2ActionMap::Instance()->MouseBindings())
        if (b.action == action) sources.push_back(b.source);
    return sources;
}

std::vector<QWV2ActionMap::PadBinding> pads_of(int32_t action)
{
    std::vector<QWV2ActionMap::PadBinding> pads;
    for (const QWV2ActionMap::PadBinding& b : QWV2ActionMap::Instance()->PadBindings())
        if (b.action == action) pads.push_back(b);
    return pads;
}

// A controls file of the given slot lists.
std::vector<uint8_t> controls_file(const std::vector<int32_t>& keys, const std::vector<int32_t>& mouse,
                                   const std::vector<int32_t>& pads)
{
    std::vector<uint8_t> bytes;
    platform::ByteWriter out(bytes);
    for (const std::vector<int32_t>* list : {&keys, &mouse, &pads}) {
        out.WriteU32(static_cast<uint32_t>(list->size()));
        for (int32_t v : *list) out.WriteI32(v);
    }
    return bytes;
}

class ControlSlots : public ActionMapTest {
protected:
    // Everything the map's bindings and slots say, for comparisons.
    struct Snapshot {
        std::vector<int32_t> words;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot Take()
    {
        Snapshot s;
        const QWV2ActionMap& m = Map();
        for (const auto& b : m.KeyBindings()) s.words.insert(s.words.end(), {1, b.action, b.key});
        for (const auto& b : m.MouseBindings()) s.words.insert(s.words.end(), {2, b.action, b.source});
        for (const auto& b : m.PadBindings())
            s.words.insert(s.words.end(), {3, b.action, b.code, b.mode, static_cast<int32_t>(b.deadZone * 100)});
        for (int32_t i = 0; i < QWV2ActionMap::kSlotCount; ++i)
            s.words.insert(s.words.end(), {m.GetSlotKey(i), m.GetSlotMouse(i), m.GetSlotPad(i)});
        return s;
    }
    // What each action answers to (each key, button and pad control once)
    // and the slots: what the player sees of the bindings.
    static Snapshot Answers()
    {
        Snapshot s;
        for (int32_t action = 0; action < QWV2ActionMap::kActionCount; ++action) {
            std::vector<int32_t> keys = keys_of(action), mouse = mouse_of(action), pads;
            for (const QWV2ActionMap::PadBinding& b : pads_of(action)) pads.push_back(b.code * 8 + b.mode);
            for (std::vector<int32_t>* list : {&keys, &mouse, &pads}) {
                std::sort(list->begin(), list->end());
                list->erase(std::unique(list->begin(), list->end()), list->end());
                s.words.push_back(-100);
                s.words.insert(s.words.end(), list->begin(), list->end());
            }
        }
        const QWV2ActionMap& m = Map();
        for (int32_t i = 0; i < QWV2ActionMap::kSlotCount; ++i)
            s.words.insert(s.words.end(), {m.GetSlotKey(i), m.GetSlotMouse(i), m.GetSlotPad(i)});
        return s;
    }
};

// Loading a saved file of the defaults changes nothing: a slot given the
// value it holds keeps both arrow keys, the trigger dead zones and the
// right-stick click.
TEST_F(ControlSlots, LoadingTheDefaultsChangesNothing)
{
    const Snapshot defaults = Take();
    const std::vector<uint8_t> saved = Map().BindingsBytes();
    ASSERT_EQ(saved.size(), 120u);
    Map().ApplyBindings(saved.data(), saved.size());
    EXPECT_EQ(Take(), defaults);
    EXPECT_EQ(keys_of(0), (std::vector<int32_t>{kTxKeyW, kTxKeyUp}));
    EXPECT_EQ(pads_of(5).size(), 2u);
    EXPECT_FLOAT_EQ(pads_of(4)[0].deadZone, 0.25f);
}

// A key for the attack slot forgets its mouse button, so neither the
// prompt nor the next start brings the button back.
TEST_F(ControlSlots, AKeyForAMouseSlotForgetsTheButton)
{
    Map().SetSlotKey(4, kTxKeyE);
    EXPECT_EQ(keys_of(6), std::vector<int32_t>{kTxKeyE});
    EXPECT_EQ(mouse_of(6), std::vector<int32_t>{});
    EXPECT_EQ(Map().GetSlotMouse(4), -1);
    const std::vector<uint8_t> saved = Map().BindingsBytes();

    Map().ResetToDefaults();
    Map().ApplyBindings(saved.data(), saved.size());
    EXPECT_EQ(keys_of(6), std::vector<int32_t>{kTxKeyE});
    EXPECT_EQ(mouse_of(6), std::vector<int32_t>{});
    Input().SetMouseButton(0);
    Frame();
    EXPECT_FALSE(Map().IsHeld(6));
    Input().ClearMouseButton(0);
    Press(SDL_SCANCODE_E);
    Frame();
    EXPECT_TRUE(Map().IsHeld(6));
    // And the other way: a button for a key slot forgets the key.
    Map().SetSlotMouse(6, 1);
    EXPECT_EQ(Map().GetSlotKey(6), -1);
    EXPECT_EQ(keys_of(9), std::vector<int32_t>{});
    EXPECT_EQ(mouse_of(9), std::vector<int32_t>{QWV2ActionMap::kMouseMiddle});
}

TEST_F(ControlSlots, SettersRefuseTradeAndIgnore)
{
    struct Case {
        const char* name;
        void (*edit)(QWV2ActionMap&);
        int32_t slot;
        int32_t key, mouse, pad;                        // the slot afterwards
        int32_t other, otherKey, otherMouse, otherPad;  // another slot afterwards
    } cases[] = {
        {"a key another slot holds is refused", [](QWV2ActionMap& m) { m.SetSlotKey(2, kTxKeyW); }, 2, kTxKeyS, -1, -1,
         0, kTxKeyW, -1, -1},
        {"a held mouse button trades", [](QWV2ActionMap& m) { m.SetSlotMouse(4, 2); }, 4, -1, 2, 1, 5, -1, 0, 0},
        {"a held pad control trades", [](QWV2ActionMap& m) { m.SetSlotPad(4, 7); }, 4, -1, 0, 7, 6, kTxKeySpace, -1, 1},
        {"a button from a slot without one removes it there", [](QWV2ActionMap& m) { m.SetSlotMouse(0, 0); }, 0, -1, 0,
         -1, 4, -1, -1, 1},
        {"a control from a slot without one removes it there", [](QWV2ActionMap& m) { m.SetSlotPad(0, 12); }, 0,
         kTxKeyW, -1, 12, 7, kTxKeyLeftShift, -1, -1},
        {"controls outside 0-17 are ignored", [](QWV2ActionMap& m) { m.SetSlotPad(4, 18); }, 4, -1, 0, 1, 0, kTxKeyW,
         -1, -1},
        {"negative controls are ignored", [](QWV2ActionMap& m) { m.SetSlotPad(4, -1); }, 4, -1, 0, 1, 0, kTxKeyW, -1,
         -1},
        {"keys outside the key codes are ignored", [](QWV2ActionMap& m) { m.SetSlotKey(0, 256); }, 0, kTxKeyW, -1, -1,
         4, -1, 0, 1},
        {"buttons outside 0-2 are ignored", [](QWV2ActionMap& m) { m.SetSlotMouse(4, 3); }, 4, -1, 0, 1, 0, kTxKeyW, -1,
         -1},
        {"slots outside the table are ignored", [](QWV2ActionMap& m) { m.SetSlotKey(9, kTxKeyE); }, 4, -1, 0, 1, 0,
         kTxKeyW, -1, -1},
    };
    for (const Case& c : cases) {
        Map().ResetToDefaults();
        c.edit(Map());
        EXPECT_EQ(Map().GetSlotKey(c.slot), c.key) << c.name;
        EXPECT_EQ(Map().GetSlotMouse(c.slot), c.mouse) << c.name;
        EXPECT_EQ(Map().GetSlotPad(c.slot), c.pad) << c.name;
        EXPECT_EQ(Map().GetSlotKey(c.other), c.otherKey) << c.name;
        EXPECT_EQ(Map().GetSlotMouse(c.other), c.otherMouse) << c.name;
        EXPECT_EQ(Map().GetSlotPad(c.other), c.otherPad) << c.name;
    }
}

// The bindings follow a trade; a slot left without an entry keeps no
// binding of that device (never the pointer's position).
TEST_F(ControlSlots, TradesRebindBothSlotsActions)
{
    Map().SetSlotMouse(4, 2);
    EXPECT_EQ(mouse_of(6), std::vector<int32_t>{QWV2ActionMap::kMouseRight});
    EXPECT_EQ(mouse_of(8), std::vector<int32_t>{QWV2ActionMap::kMouseLeft});

    Map().ResetToDefaults();
    Map().SetSlotPad(4, 7);
    ASSERT_EQ(pads_of(9).size(), 1u);
    EXPECT_EQ(pads_of(9)[0].code, Map().GetPadControlCode(1));
    EXPECT_EQ(pads_of(6)[0].code, Map().GetPadControlCode(7));

    Map().ResetToDefaults();
    Map().SetSlotMouse(0, 0);
    EXPECT_EQ(mouse_of(6), std::vector<int32_t>{});
    EXPECT_EQ(mouse_of(0), std::vector<int32_t>{QWV2ActionMap::kMouseLeft});
    Input().SetMousePosition(300.0f, 200.0f);
    Frame();
    EXPECT_FALSE(Map().IsHeld(6));

    Map().ResetToDefaults();
    Map().SetSlotPad(0, 12);
    EXPECT_TRUE(pads_of(4).empty());
    for (const QWV2ActionMap::PadBinding& b : pads_of(0)) {
        EXPECT_EQ(b.code, Map().GetPadControlCode(12));
        EXPECT_EQ(b.mode, QWV2ActionMap::kPadAxisPositive);
        EXPECT_EQ(b.deadZone, 0.0f);
    }
}

// Every cut of a valid file is applied without harm and applies no value
// it does not hold.
TEST_F(ControlSlots, EveryTruncationOfTheFileIsSafe)
{
    const std::vector<uint8_t> file =
        controls_file({kTxKeyE, kTxKeyQ, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, 2, -1, -1, -1, -1},
                      {-1, -1, -1, -1, 7, -1, -1, -1, -1});
    for (size_t length = 0; length <= file.size(); ++length) {
        Map().ResetToDefaults();
        Map().ApplyBindings(file.data(), length);
        const bool keyRead = length >= 8;
        EXPECT_EQ(Map().GetSlotKey(0), keyRead ? kTxKeyE : kTxKeyW) << length;
        const bool mouseRead = length >= 4 + 36 + 4 + 20;
        EXPECT_EQ(Map().GetSlotMouse(4), mouseRead ? 2 : 0) << length;
        const bool padRead = length >= 4 + 36 + 4 + 36 + 4 + 20;
        EXPECT_EQ(Map().GetSlotPad(4), padRead ? 7 : 1) << length;
    }
}

// Damaged counts are bounded by the bytes there: a huge count neither
// loops nor applies values from past the end.
TEST_F(ControlSlots, DamagedCountsAreBoundedByTheFile)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t key0, mouse4, pad4;
    };
    std::vector<uint8_t> hugeKeys = controls_file({kTxKeyE}, {2}, {7});
    hugeKeys[0] = hugeKeys[1] = hugeKeys[2] = hugeKeys[3] = 0xFF;
    std::vector<uint8_t> hugeMouse = controls_file({kTxKeyE}, {-1, -1, -1, -1, 2}, {7});
    hugeMouse[8] = 0xFF;
    hugeMouse[11] = 0x7F;
    const Case cases[] = {
        {"key count of 2^32 - 1: the words there are keys", hugeKeys, kTxKeyE, -1, 1},
        {"mouse count of about 2^31", hugeMouse, kTxKeyE, 2, 1},
        {"counts of 0", controls_file({}, {}, {}), kTxKeyW, 0, 1},
    };
    for (const Case& c : cases) {
        Map().ResetToDefaults();
        Map().ApplyBindings(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(Map().GetSlotKey(0), c.key0) << c.name;
        EXPECT_EQ(Map().GetSlotMouse(4), c.mouse4) << c.name;
        EXPECT_EQ(Map().GetSlotPad(4), c.pad4) << c.name;
    }
}

// What the player set is what the next start has: saving and loading over
// the factory bindings gives the same slots, and every action answers to
// the same keys, buttons and pad controls, also when keys were swapped
// through a spare key or a slot was emptied.
TEST_F(ControlSlots, ASavedTableComesBackExactly)
{
    struct Case {
        const char* name;
        void (*edit)(QWV2ActionMap&);
    } cases[] = {
        {"W and A swapped through E",
         [](QWV2ActionMap& m) {
             m.SetSlotKey(0, kTxKeyE);
             m.SetSlotKey(1, kTxKeyW);
             m.SetSlotKey(0, kTxKeyA);
         }},
        {"the right button moved to a key slot, then that slot given a key",
         [](QWV2ActionMap& m) {
             m.SetSlotMouse(0, 2);
             m.SetSlotKey(0, kTxKeyE);
         }},
        {"a pad control moved to a slot without one, then taken back",
         [](QWV2ActionMap& m) {
             m.SetSlotPad(0, 12);
             m.SetSlotPad(2, 13);
         }},
    };
    for (const Case& c : cases) {
        Map().ResetToDefaults();
        c.edit(Map());
        const Snapshot edited = Answers();
        const std::vector<uint8_t> saved = Map().BindingsBytes();
        Map().ResetToDefaults();
        Map().ApplyBindings(saved.data(), saved.size());
        EXPECT_EQ(Answers(), edited) << c.name;
    }
    // As the player sees them: the swap, and the slot emptied of its button.
    for (const Case& c : {cases[0], cases[1]}) {
        Map().ResetToDefaults();
        c.edit(Map());
        const std::vector<uint8_t> saved = Map().BindingsBytes();
        Map().ResetToDefaults();
        Map().ApplyBindings(saved.data(), saved.size());
    }
    EXPECT_EQ(Map().GetSlotKey(0), kTxKeyE);
    EXPECT_EQ(Map().GetSlotMouse(5), -1) << "the emptied slot stays empty";
    EXPECT_EQ(mouse_of(8), std::vector<int32_t>{});
    Map().ResetToDefaults();
    cases[0].edit(Map());
    const std::vector<uint8_t> swapped = Map().BindingsBytes();
    Map().ResetToDefaults();
    Map().ApplyBindings(swapped.data(), swapped.size());
    EXPECT_EQ(Map().GetSlotKey(0), kTxKeyA);
    EXPECT_EQ(Map().GetSlotKey(1), kTxKeyW);
    EXPECT_EQ(keys_of(2), (std::vector<int32_t>{kTxKeyW, kTxKeyW}));
}

// A whole table the setters could not have made keeps what it holds in
// range: an entry out of range, or one given to two slots, gives those
// slots their factory entries, and every other slot takes the file's (here
// none); a slot given both a key and a mouse button keeps the button.
TEST_F(ControlSlots, AnUnsoundWholeTableKeepsWhatItHoldsInRange)
{
    const std::vector<int32_t> none(9, -1);
    auto with = [](std::vector<int32_t> list, int32_t slot, int32_t value) {
        list[static_cast<size_t>(slot)] = value;
        return list;
    };
    struct Slot {
        int32_t slot, key, mouse, pad;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::vector<Slot> factory;  // the slots that are not empty afterwards
        QWV2ActionMap::BindingsKept kept;
    } cases[] = {
        {"a key in two slots",
         controls_file(with(with(none, 0, kTxKeyE), 3, kTxKeyE), none, none),
         {{0, kTxKeyW, -1, -1}, {3, kTxKeyD, -1, -1}},
         {7, 9, 9}},
        {"a key beyond the key codes",
         controls_file(with(none, 0, 256), none, none),
         {{0, kTxKeyW, -1, -1}},
         {8, 9, 9}},
        {"a negative key other than none",
         controls_file(with(none, 0, -2), none, none),
         {{0, kTxKeyW, -1, -1}},
         {8, 9, 9}},
        {"a mouse button 3", controls_file(none, with(none, 4, 3), none), {{4, -1, 0, -1}}, {9, 8, 9}},
        {"a mouse button in two slots",
         controls_file(none, with(with(none, 4, 1), 5, 1), none),
         {{4, -1, 0, -1}, {5, -1, 2, -1}},
         {9, 7, 9}},
        {"a pad control 18", controls_file(none, none, with(none, 4, 18)), {{4, -1, -1, 1}}, {9, 9, 8}},
        {"a pad control in two slots",
         controls_file(none, none, with(with(none, 4, 7), 6, 7)),
         {{4, -1, -1, 1}, {6, -1, -1, 7}},
         {9, 9, 7}},
        {"a key and a mouse button in one slot",
         controls_file(with(none, 4, kTxKeyE), with(none, 4, 0), none),
         {{4, -1, 0, -1}},
         {8, 9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Map().ResetToDefaults();
        QWV2ActionMap::BindingsKept kept;
        EXPECT_FALSE(Map().ApplyBindings(c.bytes.data(), c.bytes.size(), &kept));
        for (int32_t slot = 0; slot < QWV2ActionMap::kSlotCount; ++slot) {
            Slot expected{slot, -1, -1, -1};
            for (const Slot& s : c.factory)
                if (s.slot == slot) expected = s;
            EXPECT_EQ(Map().GetSlotKey(slot), expected.key) << "slot " << slot;
            EXPECT_EQ(Map().GetSlotMouse(slot), expected.mouse) << "slot " << slot;
            EXPECT_EQ(Map().GetSlotPad(slot), expected.pad) << "slot " << slot;
        }
        EXPECT_EQ(kept.keys, c.kept.keys);
        EXPECT_EQ(kept.mouse, c.kept.mouse);
        EXPECT_EQ(kept.pads, c.kept.pads);
    }
    // The same table without the fault is taken whole: every slot empty.
    Map().ResetToDefaults();
    const std::vector<uint8_t> empty = controls_file(none, none, none);
    EXPECT_TRUE(Map().ApplyBindings(empty.data(), empty.size()));
    for (int32_t slot = 0; slot < QWV2ActionMap::kSlotCount; ++slot) {
        EXPECT_EQ(Map().GetSlotKey(slot), -1);
        EXPECT_EQ(Map().GetSlotMouse(slot), -1);
        EXPECT_EQ(Map().GetSlotPad(slot), -1);
    }
    EXPECT_EQ(mouse_of(6), std::vector<int32_t>{});
}

// A file cut short keeps every list read before the cut as the set it was
// (two keys swapped, three turned round: never replayed slot by slot, which
// refuses a key a later slot still holds), and the first entries of the
// list it cuts; a slot not read whose factory entry a slot read took gets
// the entry that slot had, as a trade.
TEST_F(ControlSlots, ACutFileKeepsSwapsAndRotationsOfTheListsItHolds)
{
    // Slots 0-2 are up, left and down; 4, 5 and 8 hold the mouse buttons;
    // 4, 5 and 6 the pad controls the rows look at.
    const std::vector<uint8_t> swapped =
        controls_file({kTxKeyS, kTxKeyA, kTxKeyW, kTxKeyD, -1, -1, kTxKeySpace, kTxKeyLeftShift, -1},
                      {-1, -1, -1, -1, 2, 0, -1, -1, 1}, {-1, -1, -1, -1, 7, 0, 1, 12, 13});
    const std::vector<uint8_t> turned =
        controls_file({kTxKeyA, kTxKeyS, kTxKeyW, kTxKeyD, -1, -1, kTxKeySpace, kTxKeyLeftShift, -1},
                      {-1, -1, -1, -1, 2, 1, -1, -1, 0}, {-1, -1, -1, -1, 0, 7, 1, 12, 13});
    const std::vector<int32_t> factoryKeys{kTxKeyW, kTxKeyA, kTxKeyS}, factoryMouse{0, 2, 1}, factoryPads{1, 0, 7};
    struct Case {
        const char* name;
        const std::vector<uint8_t>* file;
        size_t cut;
        std::vector<int32_t> keys;   // slots 0, 1, 2
        std::vector<int32_t> mouse;  // slots 4, 5, 8
        std::vector<int32_t> pads;   // slots 4, 5, 6
        QWV2ActionMap::BindingsKept kept;
    };
    const std::vector<int32_t> swapKeys{kTxKeyS, kTxKeyA, kTxKeyW}, swapMouse{2, 0, 1}, swapPads{7, 0, 1};
    const std::vector<int32_t> turnKeys{kTxKeyA, kTxKeyS, kTxKeyW}, turnMouse{2, 1, 0}, turnPads{0, 7, 1};
    const Case cases[] = {
        {"swap, empty", &swapped, 0, factoryKeys, factoryMouse, factoryPads, {0, 0, 0}},
        {"swap, the key count only", &swapped, 4, factoryKeys, factoryMouse, factoryPads, {0, 0, 0}},
        {"swap, inside the keys: slot 0's", &swapped, 8, swapKeys, factoryMouse, factoryPads, {1, 0, 0}},
        {"swap, inside the keys: slots 0-2", &swapped, 16, swapKeys, factoryMouse, factoryPads, {3, 0, 0}},
        {"swap, inside a key", &swapped, 18, swapKeys, factoryMouse, factoryPads, {3, 0, 0}},
        {"swap, after the keys", &swapped, 40, swapKeys, factoryMouse, factoryPads, {9, 0, 0}},
        {"swap, the mouse count", &swapped, 44, swapKeys, factoryMouse, factoryPads, {9, 0, 0}},
        {"swap, inside the buttons: slots 0-4", &swapped, 64, swapKeys, swapMouse, factoryPads, {9, 5, 0}},
        {"swap, inside the buttons: slots 0-5", &swapped, 68, swapKeys, swapMouse, factoryPads, {9, 6, 0}},
        {"swap, after the buttons", &swapped, 80, swapKeys, swapMouse, factoryPads, {9, 9, 0}},
        {"swap, the pad count", &swapped, 84, swapKeys, swapMouse, factoryPads, {9, 9, 0}},
        {"swap, inside the pad controls: slots 0-4", &swapped, 104, swapKeys, swapMouse, swapPads, {9, 9, 5}},
        {"swap, inside the last pad control", &swapped, 119, swapKeys, swapMouse, swapPads, {9, 9, 8}},
        {"swap, whole", &swapped, 120, swapKeys, swapMouse, swapPads, {9, 9, 9}},
        {"turn, the key count only", &turned, 4, factoryKeys, factoryMouse, factoryPads, {0, 0, 0}},
        {"turn, inside the keys: slot 0's",
         &turned,
         8,
         {kTxKeyA, kTxKeyW, kTxKeyS},
         factoryMouse,
         factoryPads,
         {1, 0, 0}},
        {"turn, inside the keys: slots 0-1", &turned, 12, turnKeys, factoryMouse, factoryPads, {2, 0, 0}},
        {"turn, after the keys", &turned, 40, turnKeys, factoryMouse, factoryPads, {9, 0, 0}},
        {"turn, inside the buttons: slots 0-4", &turned, 64, turnKeys, {2, 0, 1}, factoryPads, {9, 5, 0}},
        {"turn, inside the buttons: slots 0-5", &turned, 68, turnKeys, turnMouse, factoryPads, {9, 6, 0}},
        {"turn, after the buttons", &turned, 80, turnKeys, turnMouse, factoryPads, {9, 9, 0}},
        {"turn, inside the pad controls: slots 0-4", &turned, 104, turnKeys, turnMouse, {0, 1, 7}, {9, 9, 5}},
        {"turn, inside the pad controls: slots 0-5", &turned, 108, turnKeys, turnMouse, turnPads, {9, 9, 6}},
        {"turn, whole", &turned, 120, turnKeys, turnMouse, turnPads, {9, 9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Map().ResetToDefaults();
        QWV2ActionMap::BindingsKept kept;
        EXPECT_EQ(Map().ApplyBindings(c.file->data(), c.cut, &kept), c.cut == c.file->size());
        EXPECT_EQ((std::vector<int32_t>{Map().GetSlotKey(0), Map().GetSlotKey(1), Map().GetSlotKey(2)}), c.keys);
        EXPECT_EQ((std::vector<int32_t>{Map().GetSlotMouse(4), Map().GetSlotMouse(5), Map().GetSlotMouse(8)}), c.mouse);
        EXPECT_EQ((std::vector<int32_t>{Map().GetSlotPad(4), Map().GetSlotPad(5), Map().GetSlotPad(6)}), c.pads);
        EXPECT_EQ(kept.keys, c.kept.keys);
        EXPECT_EQ(kept.mouse, c.kept.mouse);
        EXPECT_EQ(kept.pads, c.kept.pads);
        // The slots' actions answer to what the slots hold: up to slot 0's
        // key, down to slot 2's (a rebound slot's key takes the place of the
        // arrow key too), the attack to slot 4's button.
        auto answers = [](int32_t key, int32_t factory, int32_t arrow) {
            return key == factory ? std::vector<int32_t>{factory, arrow} : std::vector<int32_t>{key, key};
        };
        EXPECT_EQ(keys_of(0), answers(c.keys[0], kTxKeyW, kTxKeyUp));
        EXPECT_EQ(keys_of(1), answers(c.keys[2], kTxKeyS, kTxKeyDown));
        EXPECT_EQ(mouse_of(6), std::vector<int32_t>{c.mouse[0] + QWV2ActionMap::kMouseLeft});
        // The other slots keep their factory entries.
        EXPECT_EQ(Map().GetSlotKey(3), kTxKeyD);
        EXPECT_EQ(Map().GetSlotKey(6), kTxKeySpace);
        EXPECT_EQ(Map().GetSlotPad(7), 12);
    }
}

}  // namespace
