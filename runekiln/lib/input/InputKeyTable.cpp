// The runtime key table: each runtime key code's characters and the engine
// key it is read from.
#include <array>

#include "runekiln/lib/input/InputManager.h"

namespace gml {

namespace {

constexpr std::array<RuntimeKey, InputManager::kRuntimeKeyCount> make_runtime_keys()
{
    std::array<RuntimeKey, InputManager::kRuntimeKeyCount> keys{};
    auto same = [&](int32_t from, int32_t to) {
        for (int32_t code = from; code <= to; ++code) keys[static_cast<size_t>(code)].engineCode = code;
    };
    auto chars = [&](int32_t code, char lower, char upper) {
        keys[static_cast<size_t>(code)].lower = lower;
        keys[static_cast<size_t>(code)].upper = upper;
    };
    for (int32_t code : {7, 8, 13, 27, 45, 46, 186, 188, 190, 191, 192}) same(code, code);
    same(48, 57);
    same(65, 90);
    same(96, 109);
    same(111, 126);
    same(160, 165);
    same(219, 222);
    keys[16].engineCode = 160;
    keys[17].engineCode = 162;
    keys[18].engineCode = 164;
    for (int32_t code = 32; code <= 40; ++code) keys[static_cast<size_t>(code)].engineCode = code - 1;

    chars(32, ' ', ' ');
    constexpr char kShiftedDigits[] = ")!@#$%^&*(";
    for (int32_t d = 0; d < 10; ++d) {
        chars(48 + d, static_cast<char>('0' + d), kShiftedDigits[d]);
        chars(96 + d, static_cast<char>('0' + d), static_cast<char>('0' + d));
    }
    for (int32_t l = 0; l < 26; ++l) chars(65 + l, static_cast<char>('a' + l), static_cast<char>('A' + l));
    chars(106, '*', '*');
    chars(107, '+', '+');
    chars(108, '.', '.');
    chars(109, '-', '-');
    chars(111, '/', '/');
    chars(124, '=', '+');
    chars(125, '-', '_');
    chars(186, ';', ':');
    chars(188, ',', '<');
    chars(190, '.', '>');
    chars(191, '/', '?');
    chars(192, '`', '~');
    chars(219, '[', '{');
    chars(220, '\\', '|');
    chars(221, ']', '}');
    chars(222, '\'', '"');
    return keys;
}

constexpr std::array<RuntimeKey, InputManager::kRuntimeKeyCount> kRuntimeKeys = make_runtime_keys();

// Engine keys whose events carry a shared code: both Shift, Ctrl and Alt
// keys, both Enter keys, and the keypad's signs with the main keyboard's.
struct SharedEventCode {
    int32_t engineCode;
    int32_t eventCode;
};
constexpr SharedEventCode kSharedEventCodes[] = {
    {160, 16},  {161, 16},  {162, 17},  {163, 17},  {164, 18},  {165, 18},  {13, 13},   {126, 13},
    {125, 109}, {124, 107}, {107, 107}, {191, 111}, {111, 111}, {190, 110}, {108, 110},
};

}  // namespace

const RuntimeKey& InputManager::RuntimeKeyAt(int32_t code)
{
    static constexpr RuntimeKey kNone{0, 0, 0};
    return code >= 0 && code < kRuntimeKeyCount ? kRuntimeKeys[static_cast<size_t>(code)] : kNone;
}

InputManager::InputManager()
{
    for (int32_t& code : toKeyCode_) code = -1;
    for (int32_t code = 0; code < kRuntimeKeyCount; ++code) {
        const int32_t engine = kRuntimeKeys[static_cast<size_t>(code)].engineCode;
        if (engine == 0 || engine >= kKeyCount) continue;
        toKeyCode_[engine] = code;
    }
    for (int32_t engine = 0; engine < kKeyCount; ++engine) toEventCode_[engine] = toKeyCode_[engine];
    for (const SharedEventCode& shared : kSharedEventCodes) toEventCode_[shared.engineCode] = shared.eventCode;
}

int32_t InputManager::ToKeyCode(int32_t engineKey) const
{
    return engineKey >= 0 && engineKey < kKeyCount ? toKeyCode_[engineKey] : -1;
}

int32_t InputManager::ToEventCode(int32_t engineKey) const
{
    return engineKey >= 0 && engineKey < kKeyCount ? toEventCode_[engineKey] : -1;
}

void InputManager::TypeCharacter(int32_t code, bool shift)
{
    constexpr int32_t kBackspace = 7;
    if (code == kBackspace) {
        // Backspace: the Shift+3 pair goes as one.
        if (text_.empty()) return;
        const size_t n = text_.size();
        if (n >= 2 && text_[n - 2] == '\\' && text_[n - 1] == '#') text_.resize(n - 2);
        else text_.pop_back();
        return;
    }
    if (code < 0 || code >= kRuntimeKeyCount) return;
    if (shift && code == 51) {
        text_ += "\\#";
    } else {
        const RuntimeKey& key = kRuntimeKeys[static_cast<size_t>(code)];
        const char c = shift ? key.upper : key.lower;
        if (c == 0) return;
        text_ += c;
    }
    if (text_.size() > kTextLimit) text_.erase(0, text_.size() - kTextLimit);
}

}  // namespace gml
