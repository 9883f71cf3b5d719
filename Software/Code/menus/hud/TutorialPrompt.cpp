/*
 * Chooses one line of help text for the two tutorial rooms each frame, draws it in a box near the
 * bottom of the view and moves the global tutorial_stage forward as the player gets on. The room
 * rules run top to bottom and write through TutorialLine into self's tutorial_text, so the last
 * rule that applies decides what is shown. The text is drawn first and compared with the previous
 * frame's afterwards, and a change restarts the flash. Timer, flash and previous text live on
 * self, so the whole pass is meant to run once a frame for an instance.
 */
#include "Software/Code/menus/hud/TutorialPrompt.h"

#include "Software/Code/base/ControlPrompts.h"
#include "Software/Code/menus/hud/HudDrawing.h"
#include "Software/Code/kit/aim/AimNatives.h"
#include "Software/Code/state/tallies/AchievementHub.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "catalogue/Resources.h"
#include "runekiln/lib/builtins/InputBuiltins.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/builtins/StringBuiltins.h"
#include "runekiln/lib/resources/RoomBuiltins.h"
#include "runekiln/lib/script/ScriptColours.h"

namespace {

using namespace gml::script;
using namespace qwv2::catalogue;

// The timer counts from here down to 0 and starts again. Values above kTutorialTimerHalf select
// one of two alternating prompts and the rest select the other, about 120 frames each.
constexpr double kTutorialTimerStart = 240;
constexpr double kTutorialTimerHalf = 120;
// A full flash dies away in about 20 drawn frames.
constexpr double kTutorialFlashStep = 0.05;
constexpr double kTutorialNearEnemy = 72;
constexpr double kTutorialNearWeapon = 48;
constexpr double kTutorialLookKey = 16;
// input_last_device's answer for a game controller.
constexpr double kTutorialPadDevice = 2;
constexpr double kTutorialAchievement = 19;
constexpr double kTutorialFont = ToIndex(FontId::fntEditor);
// The player's sprites of the weapon room 8 teaches with.
constexpr int32_t kTutorialArmedSprites[] = {ToIndex(SpriteId::sprite_10), ToIndex(SpriteId::sprite_14),
                                             ToIndex(SpriteId::sprite_15)};

// The ten prompt strings the first controller holds.
constexpr VariableId kTutorialPrompts[] = {
    VariableId::prompt_move,     VariableId::prompt_finish, VariableId::prompt_look,  VariableId::prompt_pickup,
    VariableId::prompt_attack,   VariableId::prompt_throw,  VariableId::prompt_clear, VariableId::prompt_lock,
    VariableId::prompt_lock_alt, VariableId::prompt_fire};

// The localised lines the tutorial shows as they are.
constexpr double kLineNearEnemy = 1;
constexpr double kLineCorpses = 7;
constexpr double kLineTalkPoint = 9;
constexpr double kLineInteract = 15;
constexpr double kLineSpawner = 19;

// Stage from -> to; any other stage is left.
void tutorial_advance(double from, double to)
{
    // The test for the exact stage lets the rules call this every frame: at stage 5,
    // tutorial_advance(0, 1) does nothing, so progress is not rewound when an early condition
    // holds again.
    if (global_number(GlobalSlot::tutorial_stage) == from) set_global(GlobalSlot::tutorial_stage, to);
}

double tutorial_distance(GMLInstance* a, GMLInstance* b)
{
    return gml::point_distance(get(a, Builtin::x), get(a, Builtin::y), get(b, Builtin::x), get(b, Builtin::y));
}

// Writes straight into the instance's tutorial_text, each call replacing the one before. It only
// borrows the instance, which must outlive it.
class TutorialLine {
public:
    explicit TutorialLine(GMLInstance* self) : self_(self) {}
    void Prompt(VariableId prompt) { gml::value_set(slot(self_, VariableId::tutorial_text), slot(self_, prompt)); }
    void Localised(double id)
    {
        Value line;
        gml::get_localized_string(line.out(), Value(id));
        gml::value_set(slot(self_, VariableId::tutorial_text), line.get());
    }
    void Clear() { gml::value_set_string(slot(self_, VariableId::tutorial_text), TxString("")); }

private:
    GMLInstance* self_;
};

// The stage steps stand in rising order, so one frame can pass through several: with the weapon
// gone and two corpses present, stage 4 becomes 5 and then 6.
void tutorial_room_2(GMLInstance* self, TutorialLine& line)
{
    GMLInstance* player = first_instance(ObjectId::objPlayerParent);
    if (GMLInstance* enemy = first_instance(ObjectId::objPracticeEnemy); enemy != nullptr && player != nullptr) {
        // Stage 1 is reached only from farther than 72 pixels and stage 2 only by coming within
        // that distance afterwards. A player who starts close by sees the near line but stays at
        // stage 0.
        if (tutorial_distance(player, enemy) > kTutorialNearEnemy) {
            tutorial_advance(0, 1);
            line.Prompt(VariableId::prompt_move);
        } else {
            line.Localised(kLineNearEnemy);
            tutorial_advance(1, 2);
        }
    }
    // A downed enemy or either finishing animation counts, so the prompt stays up while the
    // animation plays even if the downed instance is gone.
    if (exists(ObjectId::objEnemyDownedVariant) || exists(ObjectId::objFinisherAnimationAlt) ||
        exists(ObjectId::objFinisherAnimation)) {
        tutorial_advance(2, 3);
        line.Prompt(VariableId::prompt_finish);
    }
    if (qwv2::hud::hud_instance_count(ObjectId::objEnemyDownedVariant) +
                qwv2::hud::hud_instance_count(ObjectId::objPracticeEnemy) ==
            0 &&
        exists(ObjectId::objPlayerWithUseKey)) {
        line.Prompt(VariableId::prompt_look);
        if (GMLInstance* weapon = first_instance(ObjectId::objPracticeWeapon)) {
            // Replaces the look prompt just set once the player is within 48 pixels of the weapon.
            if (player != nullptr && tutorial_distance(player, weapon) < kTutorialNearWeapon)
                line.Prompt(VariableId::prompt_pickup);
            // Moves on only when the player has really looked around, by the held key or by an
            // active pad pointer. The weapon must still exist, since this sits inside its branch.
            if (global_number(GlobalSlot::tutorial_stage) == 3) {
                Value held, pointer;
                gml::keyboard_check(held.out(), self, self, Value(kTutorialLookKey));
                pad_pointer_active(pointer.out());
                if (held.Number() != 0 || pointer.Number() == 1) set_global(GlobalSlot::tutorial_stage, 4);
            }
        }
    }
    // A missing practice weapon is taken as picked up. The line then alternates between attack and
    // throw with the timer's two halves.
    if (!exists(ObjectId::objPracticeWeapon)) {
        tutorial_advance(4, 5);
        line.Prompt(get(self, VariableId::tutorial_timer) > kTutorialTimerHalf ? VariableId::prompt_attack
                                                                               : VariableId::prompt_throw);
    }
    if (qwv2::hud::hud_instance_count(ObjectId::objEnemyCorpse) > 1) {
        tutorial_advance(5, 6);
        line.Localised(kLineCorpses);
    }
    // Without a talk point the rule has nothing to read and does not apply.
    GMLInstance* talk = first_instance(ObjectId::objTalkPoint);
    // Applies when no enemy, downed or standing, is counted. The null test must come first because
    // the talk point's variables are read below.
    if (talk != nullptr && qwv2::hud::hud_instance_count(ObjectId::objEnemyDowned) +
                                   qwv2::hud::hud_instance_count(ObjectId::objEnemyParent) ==
                               0) {
        // Stage 7 and the talk line need talk_enabled to be nonzero and trigger_mode to differ
        // from 1; until then the clear prompt stays.
        if (get(talk, VariableId::talk_enabled) == 0 || get(talk, VariableId::trigger_mode) == 1) {
            line.Prompt(VariableId::prompt_clear);
        } else {
            tutorial_advance(6, 7);
            line.Localised(kLineTalkPoint);
        }
    }
}

// Goes by the player's current sprite alone, so a sprite outside the list counts as unarmed.
bool tutorial_armed(GMLInstance* player)
{
    const double sprite = get(player, Builtin::sprite_index);
    for (int32_t s : kTutorialArmedSprites)
        if (sprite == s) return true;
    return false;
}

void tutorial_room_8(GMLInstance* self, GMLInstance* other, TutorialLine& line)
{
    // Holding the timer at 240 while the interact target exists means the lock prompts that follow
    // begin in the timer's upper half.
    if (exists(ObjectId::objInteractTarget)) {
        tutorial_advance(7, 8);
        line.Localised(kLineInteract);
        set(self, VariableId::tutorial_timer, kTutorialTimerStart);
    }
    GMLInstance* player = first_instance(ObjectId::objPlayerWithUseKey);
    if (player != nullptr && tutorial_armed(player)) {
        // Asks for a lock while nothing is aimed at and a practice target remains. An existing aim
        // target, or no practice target at all, leads to the fire branch instead.
        if (!exists(global(GlobalSlot::aim_target)) && exists(ObjectId::objPracticeTarget)) {
            // The alternate wording appears only in the timer's upper half and never for a game
            // controller, which gets prompt_lock throughout.
            const bool alternate = get(self, VariableId::tutorial_timer) > kTutorialTimerHalf &&
                                   get(self, VariableId::input_device) != kTutorialPadDevice;
            line.Prompt(alternate ? VariableId::prompt_lock_alt : VariableId::prompt_lock);
            tutorial_advance(8, 9);
        } else {
            // Stage 9 is set in the other branch, so the unlock needs an earlier frame that asked
            // for a lock. Moving to 10 at once keeps the next frame from unlocking again.
            if (global_number(GlobalSlot::tutorial_stage) == 9) {
                Value ignored;
                achievement_unlock(ignored.out(), self, other, Value(kTutorialAchievement));
                set_global(GlobalSlot::tutorial_stage, 10);
            }
            line.Prompt(VariableId::prompt_fire);
        }
    }
    if (qwv2::hud::hud_instance_count(ObjectId::objEnemyParent) == 0 && exists(ObjectId::objScriptedSpawner))
        line.Localised(kLineSpawner);
    // Comes last so that it overrides whatever line the rules above chose.
    if (exists(ObjectId::objScenePlayerCharacter)) line.Clear();
}

void tutorial_draw(GMLInstance* self)
{
    const GMLValue* text = slot(self, VariableId::tutorial_text);
    Value length;
    gml::string_length(length.out(), text);
    // Leaves before the fade below, so the flash does not run down while there is no text to show
    // it on.
    if (!(length.Number() > 0)) return;
    const double flash = get(self, VariableId::prompt_flash);
    if (flash > 0) set(self, VariableId::prompt_flash, flash - kTutorialFlashStep);

    Value width;
    // The font must be set before string_width, which measures in the current font.
    gml::draw_set_font(Value(kTutorialFont));
    gml::string_width(width.out(), text);
    const double w = qwv2::hud::view0(gml::kViewWView), h = qwv2::hud::view0(gml::kViewHView);
    // prompt_flash is read again to pick up the fade, so a flash set to 1 is first drawn at 0.95.
    const qwv2::hud::TutorialPromptLook look = qwv2::hud::tutorial_prompt_look(
        get(self, VariableId::prompt_flash), global_number(GlobalSlot::wave), width.Number(), w, h);
    gml::draw_set_colour(Value(look.boxColour));
    gml::draw_set_halign(Value(1));
    gml::draw_set_valign(Value(3));
    gml::draw_rectangle(Value(look.left), Value(look.top), Value(look.right), Value(look.bottom), Value(0));
    const Value scale(look.scale), angle(0);
    gml::draw_set_colour(Value(look.shadowColour));
    // The shadow goes first, one pixel right and down, so that the text covers all but its edge.
    gml::draw_text_transformed(Value(w / 2 + 1), Value(0.9 * h + 1), text, scale, scale, angle);
    gml::draw_set_colour(Value(look.textColour));
    gml::draw_text_transformed(Value(w / 2), Value(0.9 * h), text, scale, scale, angle);
}

}  // namespace

namespace qwv2::hud {

// With w = 400, h = 200 and a text 100 wide, the box runs from 144 to 256 across and from 182 to
// 196 down.
TutorialPromptLook tutorial_prompt_look(double flash, double wave, double textWidth, double w, double h)
{
    TutorialPromptLook look{};
    look.left = w / 2 - textWidth / 2 - 6;
    look.top = 0.9 * h + 2;
    look.right = w / 2 + textWidth / 2 + 6;
    look.bottom = 0.9 * h + 16;
    look.boxColour = merge_colour(kBlack, kRed, flash);
    // Grows the text by up to a tenth, while the box keeps the unscaled width: at full flash a
    // text 100 wide becomes 110 inside a box of 112.
    look.scale = 1 + 0.1 * flash;
    // The shadow swings all the way between its two colours, the text only halfway to fuchsia,
    // both in step over 360 units of wave.
    look.shadowColour = merge_colour(kDkGray, kTeal, gml::lengthdir_x(0.5, wave) + 0.5);
    look.textColour = merge_colour(kWhite, kFuchsia, gml::lengthdir_x(0.25, wave) + 0.25);
    return look;
}

}  // namespace qwv2::hud

gml::GMLValue* tutorial_prompt_draw(gml::GMLValue* result, gml::GMLInstance* self, gml::GMLInstance* other)
{
    TutorialLine line(self);
    line.Clear();
    Value device;
    // Has to come before the room rules, as tutorial_room_8 reads input_device to choose its
    // wording.
    input_last_device(device.out());
    set(self, VariableId::input_device, device.Number());
    // Any instance other than the first controller takes over its ten prompt strings, because
    // TutorialLine reads prompts from self.
    if (GMLInstance* first = first_instance(ObjectId::objGameController); first != nullptr && first != self)
        for (VariableId prompt : kTutorialPrompts) gml::value_set(slot(self, prompt), slot(first, prompt));

    const double timer = get(self, VariableId::tutorial_timer);
    set(self, VariableId::tutorial_timer, timer > 0 ? timer - 1 : kTutorialTimerStart);

    const int32_t room = current_room();
    if (room == ToIndex(RoomId::room_2)) tutorial_room_2(self, line);
    if (room == ToIndex(RoomId::room_8)) tutorial_room_8(self, other, line);

    tutorial_draw(self);

    GMLValue* text = slot(self, VariableId::tutorial_text);
    GMLValue* previous = slot(self, VariableId::tutorial_text_prev);
    // Set after drawing, so a new line appears for one frame at the old flash level and flares
    // from the next. A switch between alternating prompts counts as a change too.
    if (!gml::value_equal(text, previous)) set(self, VariableId::prompt_flash, 1);
    gml::value_set(previous, text);
    return gml::value_init_real(result, 0.0);
}
