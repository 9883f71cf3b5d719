// The demo level's enemies hit by the player, run in this process with the
// game's own handlers and scripted mouse input: a pistol shot kills the
// mafia gunner, its corpse thrown along the shot, with the "600pts" pop-up
// and the level's score, points and kill tally; a police gunner's gun
// drops with its rounds, which the character that takes it holds; five
// bullets fell the fat kind, which scores "800pts" when its fall ends; the
// door the character pushes fast knocks down the gunner in its swing; a
// thrown bat knocks the gang enemy down, and the body gets up as an unarmed
// gang gunner; every
// faction's corpse, knocked-down body and unarmed pose has a picture, and
// so have the remains of a trooper the stream weapon's shot sets on fire
// and everything a dying enemy may drop.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Software/Code/DemoApp.h"
#include "Software/Code/DemoLevel.h"
#include "Software/Code/characters/enemy_scripts/EnemyGetUp.h"
#include "Software/Code/kit/characters/EnemyWeaponDrop.h"
#include "catalogue/Globals.h"
#include "catalogue/InstanceVariables.h"
#include "catalogue/Objects.h"
#include "engine/input/TxPCInputManager.h"
#include "runekiln/lib/builtins/MathBuiltins.h"
#include "runekiln/lib/resources/SpriteBuiltins.h"
#include "runekiln/lib/script/ScriptAccess.h"

namespace {

namespace script = gml::script;
using qwv2::catalogue::GlobalSlot;
using qwv2::catalogue::ObjectId;
using qwv2::catalogue::VariableId;
using script::Builtin;
using script::Value;

constexpr int32_t kEnemiesRoom = 179;
constexpr int32_t kShootButton = 0;
constexpr int32_t kTakeButton = 2;

class DemoEnemyHits : public demolevel::DemoRoomTest<kEnemiesRoom> {
protected:
    // The weapon lying in the room taken, the player then at (x, y) aiming
    // along the direction, the enemy of the kind moved to (ex, ey).
    gml::GMLInstance* ArmedBefore(ObjectId weapon, ObjectId enemyKind, double x, double y, double ex, double ey)
    {
        const std::vector<gml::GMLInstance*> weapons = Instances(weapon);
        const std::vector<gml::GMLInstance*> enemies = Instances(enemyKind);
        if (weapons.size() != 1u || enemies.size() != 1u) return nullptr;
        script::set(player_, Builtin::x, X(weapons[0]));
        script::set(player_, Builtin::y, Y(weapons[0]));
        Press(kTakeButton);
        Tick();
        script::set(player_, Builtin::x, x);
        script::set(player_, Builtin::y, y);
        script::set(player_, VariableId::can_aim, 0);
        script::set(player_, VariableId::aim_direction, 0);
        script::set(enemies[0], Builtin::x, ex);
        script::set(enemies[0], Builtin::y, ey);
        return enemies[0];
    }
    static double Global(GlobalSlot slot) { return script::global_number(slot); }
    // The knocked-down body that was not among those lying before.
    static gml::GMLInstance* NewBody(const std::vector<gml::GMLInstance*>& lying)
    {
        for (gml::GMLInstance* body : Instances(ObjectId::objEnemyDowned))
            if (std::find(lying.begin(), lying.end(), body) == lying.end()) return body;
        return nullptr;
    }
    // The texts of the score pop-ups in the room.
    static std::vector<std::string> PopupTexts()
    {
        std::vector<std::string> texts;
        for (gml::GMLInstance* popup : Instances(ObjectId::objComboScorePopup)) {
            script::Value text;
            gml::value_set(text.out(), script::slot(popup, VariableId::popup_text));
            texts.push_back(text.Text());
        }
        return texts;
    }
    // The pickup that was not among those lying before, the corpses (which
    // share the pickups' parent) left out.
    static gml::GMLInstance* NewPickup(const std::vector<gml::GMLInstance*>& before)
    {
        return demolevel::new_pickup(before);
    }
    static bool Gone(gml::GMLInstance* instance, ObjectId kind)
    {
        for (gml::GMLInstance* i : Instances(kind))
            if (i == instance) return false;
        return true;
    }
};

// With the aim left to the pointer, the character's drawn facing follows the
// aim cursor and the pistol's bullet flies there: an enemy standing on the
// cursor, neither straight right nor straight up of the character, falls.
TEST_F(DemoEnemyHits, APistolShotFliesTowardTheAimCursor)
{
    gml::GMLInstance* enemy = ArmedBefore(ObjectId::objWeaponPistol, ObjectId::objGangGunStatic, 264, 150, 264, 150);
    ASSERT_NE(enemy, nullptr);
    script::set(player_, VariableId::can_aim, 1);
    script::set(enemy, Builtin::x, 0.0);
    Input()->SetMousePosition(640, 220);
    Tick(5);
    const double ax = Global(GlobalSlot::aim_x), ay = Global(GlobalSlot::aim_y);
    const double toward = gml::point_direction(X(player_), Y(player_), ax, ay);
    ASSERT_GT(gml::point_distance(X(player_), Y(player_), ax, ay), 40) << "beyond the bullet's start";
    // Degrees between two directions, 0 to 180.
    const auto apart = [](double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); };
    ASSERT_GT(apart(toward, 90), 10) << "a shot straight up would miss it";
    ASSERT_GT(apart(toward, 0), 10) << "and so would one straight right";
    EXPECT_NEAR(script::get(player_, VariableId::face_direction), toward, 1) << "the drawn facing";
    script::set(enemy, Builtin::x, ax);
    script::set(enemy, Builtin::y, ay);
    Press(kShootButton);
    for (int32_t i = 0; i < 30 && !Gone(enemy, ObjectId::objGangGunStatic); ++i) Tick();
    EXPECT_TRUE(Gone(enemy, ObjectId::objGangGunStatic)) << "the bullet flew toward the cursor at " << ax << ", " << ay;
}

TEST_F(DemoEnemyHits, APistolShotKillsTheMafiaGunner)
{
    gml::GMLInstance* enemy = ArmedBefore(ObjectId::objWeaponPistol, ObjectId::objMafiaGunStatic, 290, 180, 340, 180);
    ASSERT_NE(enemy, nullptr);
    const double score = Global(GlobalSlot::score), points = Global(GlobalSlot::kill_points);
    const double kills = Global(GlobalSlot::kill_count);
    Press(kShootButton);
    for (int32_t i = 0; i < 30 && !Gone(enemy, ObjectId::objMafiaGunStatic); ++i) Tick();
    ASSERT_TRUE(Gone(enemy, ObjectId::objMafiaGunStatic)) << "one pistol bullet kills it";
    Tick(5);

    const std::vector<gml::GMLInstance*> corpses = Instances(ObjectId::objEnemyCorpse);
    ASSERT_EQ(corpses.size(), 1u);
    EXPECT_EQ(script::get(corpses[0], Builtin::sprite_index), 1462) << "the mafia's light corpse";
    const double along = script::get(corpses[0], Builtin::direction);
    EXPECT_TRUE(along < 10 || along > 350) << "thrown along the shot: " << along;
    EXPECT_EQ(script::get(corpses[0], Builtin::image_angle), along);
    EXPECT_GT(X(corpses[0]), 340) << "it slid along the shot";
    const std::vector<gml::GMLInstance*> popups = Instances(ObjectId::objComboScorePopup);
    ASSERT_EQ(popups.size(), 1u);
    script::Value text;
    gml::value_set(text.out(), script::slot(popups[0], VariableId::popup_text));
    EXPECT_EQ(text.Text(), "600pts");
    EXPECT_EQ(Global(GlobalSlot::score), score + 600);
    EXPECT_EQ(Global(GlobalSlot::kill_points), points + 600);
    EXPECT_EQ(Global(GlobalSlot::kill_count), kills + 1);
    EXPECT_EQ(Global(GlobalSlot::screen_shake) > 0, true);
}

// The police gunners carry loaded guns:
// one pistol bullet kills it, its corpse is thrown along the shot, "600pts"
// pops up, its gun drops with the rounds it had, and the character that
// takes that gun has them on the HUD.
TEST_F(DemoEnemyHits, APistolShotKillsThePoliceGunnerWhichDropsItsLoadedGun)
{
    // One of them is the one.
    const std::vector<gml::GMLInstance*> patrols = Instances(ObjectId::objPoliceGunPatrol);
    for (size_t i = 1; i < patrols.size(); ++i) gml::instance_destroy(patrols[i]);
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    // Away from the pickups lying about, whose reach would take the first
    // of them instead.
    gml::GMLInstance* enemy = ArmedBefore(ObjectId::objWeaponPistol, ObjectId::objPoliceGunPatrol, 60, 200, 110, 200);
    ASSERT_NE(enemy, nullptr);
    const double rounds = script::get(enemy, VariableId::ammo);
    ASSERT_GT(rounds, 0) << "its gun is loaded";
    const std::vector<gml::GMLInstance*> lying = Instances(ObjectId::objWeaponParent);
    const double score = Global(GlobalSlot::score), kills = Global(GlobalSlot::kill_count);
    Press(kShootButton);
    for (int32_t i = 0; i < 30 && !Gone(enemy, ObjectId::objPoliceGunPatrol); ++i) Tick();
    ASSERT_TRUE(Gone(enemy, ObjectId::objPoliceGunPatrol)) << "one pistol bullet kills it";
    Tick();

    const std::vector<gml::GMLInstance*> corpses = Instances(ObjectId::objEnemyCorpse);
    ASSERT_EQ(corpses.size(), 1u);
    const double along = script::get(corpses[0], Builtin::direction);
    EXPECT_TRUE(along < 10 || along > 350) << "thrown along the shot: " << along;
    EXPECT_EQ(PopupTexts(), std::vector<std::string>{"600pts"});
    EXPECT_EQ(Global(GlobalSlot::score), score + 600);
    EXPECT_EQ(Global(GlobalSlot::kill_count), kills + 1);

    gml::GMLInstance* gun = NewPickup(lying);
    ASSERT_NE(gun, nullptr) << "its gun dropped";
    EXPECT_EQ(script::get(gun, VariableId::ammo), rounds) << "with its rounds";
    Tick(30);
    Place(player_, X(gun), Y(gun));
    Press(kTakeButton);
    Tick();
    EXPECT_TRUE(Gone(gun, ObjectId::objWeaponParent)) << "taken";
    EXPECT_EQ(script::get(player_, VariableId::ammo), rounds);
}

// The fat kind takes four pistol bullets on its feet and falls with the
// fifth; only when its fall ends does it leave its corpse, "800pts" and
// the points.
TEST_F(DemoEnemyHits, FivePistolShotsFellTheFatKindAndItsFallScores)
{
    gml::GMLInstance* enemy = ArmedBefore(ObjectId::objWeaponPistol, ObjectId::objMafiaFat, 60, 200, 200, 200);
    ASSERT_NE(enemy, nullptr);
    const double score = Global(GlobalSlot::score), points = Global(GlobalSlot::kill_points);
    const double kills = Global(GlobalSlot::kill_count);
    const double standing = script::get(enemy, Builtin::sprite_index);
    for (int32_t shot = 1; shot <= 5; ++shot) {
        SCOPED_TRACE(shot);
        // It comes at the character: the character keeps out of its reach.
        Place(enemy, 200, 200);
        const double health = script::get(enemy, VariableId::health);
        for (int32_t i = 0; i < 60 && script::get(player_, VariableId::attack_cooldown) > 0; ++i) Tick();
        Press(kShootButton);
        for (int32_t i = 0; i < 30 && script::get(enemy, VariableId::health) == health; ++i) Tick();
        ASSERT_EQ(script::get(enemy, VariableId::health), health - 1) << "the bullet hit it";
        ASSERT_FALSE(Gone(enemy, ObjectId::objMafiaFat));
        EXPECT_EQ(script::get(enemy, Builtin::sprite_index) != standing, shot == 5) << "it falls with the fifth";
        EXPECT_TRUE(Instances(ObjectId::objComboScorePopup).empty()) << "not counted while it stands or falls";
        EXPECT_EQ(Global(GlobalSlot::kill_count), kills);
    }
    for (int32_t i = 0; i < 600 && !Gone(enemy, ObjectId::objMafiaFat); ++i) Tick();
    ASSERT_TRUE(Gone(enemy, ObjectId::objMafiaFat)) << "its fall ended";
    Tick();
    EXPECT_EQ(Instances(ObjectId::objEnemyCorpse).size(), 1u);
    EXPECT_EQ(PopupTexts(), std::vector<std::string>{"800pts"});
    EXPECT_EQ(Global(GlobalSlot::score), score + 800);
    EXPECT_EQ(Global(GlobalSlot::kill_points), points + 800);
    EXPECT_EQ(Global(GlobalSlot::kill_count), kills) << "the fall scores its points; the kill scripts count kills";
}

// The mafia gunner stands east of the swinging door, in its swing: the
// character walking into the door from the west swings it fast into the
// gunner, which is knocked down to the east; the door slowed down knocks
// nobody.
TEST_F(DemoEnemyHits, TheDoorPushedFastKnocksDownTheGunnerInItsSwing)
{
    const std::vector<gml::GMLInstance*> doors = Instances(ObjectId::objSwingDoorB);
    const std::vector<gml::GMLInstance*> gunners = Instances(ObjectId::objMafiaGunStatic);
    ASSERT_EQ(doors.size(), 1u);
    ASSERT_EQ(gunners.size(), 1u);
    gml::GMLInstance* door = doors[0];
    gml::GMLInstance* gunner = gunners[0];
    ASSERT_GT(X(gunner), X(door)) << "beyond the door";
    const std::vector<gml::GMLInstance*> lying = Instances(ObjectId::objEnemyDowned);
    Tick(30);
    ASSERT_FALSE(Gone(gunner, ObjectId::objMafiaGunStatic)) << "the closed door leaves it standing";
    const double points = Global(GlobalSlot::kill_points);
    // The character comes from the west and walks into the leaf.
    Place(player_, X(door) - 24, Y(door) + 16);
    Input()->OnSdlKeyDown(SDL_SCANCODE_D, 0);
    for (int32_t i = 0; i < 30 && script::get(door, VariableId::swing_speed) == 0; ++i) Tick();
    Input()->OnSdlKeyUp(SDL_SCANCODE_D, 0);
    ASSERT_EQ(script::get(door, VariableId::swing_speed), 8) << "pushed away from the character";
    EXPECT_EQ(script::get(door, VariableId::pushed), 1);
    Place(player_, X(door) - 60, Y(door) + 16);
    gml::GMLInstance* body = nullptr;
    for (int32_t i = 0; i < 20 && body == nullptr; ++i) {
        Tick();
        body = NewBody(lying);
    }
    ASSERT_NE(body, nullptr) << "knocked down by the swinging door";
    EXPECT_TRUE(Gone(gunner, ObjectId::objMafiaGunStatic));
    EXPECT_GT(std::fabs(script::get(door, VariableId::swing_speed)), 3.5) << "while it swung fast";
    const double thrown = script::get(body, Builtin::direction);
    EXPECT_TRUE(thrown <= 20 || thrown >= 340) << "away from the hinge, east: " << thrown;
    EXPECT_EQ(Global(GlobalSlot::kill_points), points) << "a knock-down is no kill";
}

TEST_F(DemoEnemyHits, AThrownBatKnocksTheGangEnemyDownAndItGetsUpUnarmedAndFetchesAWeapon)
{
    // On open floor, where the weapon the enemy drops does not bounce off a
    // wall out of the sight of the body that gets up.
    gml::GMLInstance* enemy = ArmedBefore(ObjectId::objMeleeWeaponA, ObjectId::objGangMeleeRandom, 200, 192, 240, 192);
    ASSERT_NE(enemy, nullptr);
    // The level holds a knocked-down body of its own: the new one is the one
    // that was not there before the throw.
    const std::vector<gml::GMLInstance*> lying = Instances(ObjectId::objEnemyDowned);
    const auto knocked = [&lying] { return NewBody(lying); };
    Press(kTakeButton);  // nothing under the character: the bat is thrown
    for (int32_t i = 0; i < 30 && knocked() == nullptr; ++i) Tick();
    gml::GMLInstance* body = knocked();
    ASSERT_NE(body, nullptr) << "knocked down";
    EXPECT_TRUE(Gone(enemy, ObjectId::objGangMeleeRandom));
    EXPECT_EQ(script::get(body, Builtin::sprite_index), 296) << "the gang's body";
    // It gets up as the gang's unarmed gunner, which goes for the nearest
    // weapon its gang can use from its first step and takes it.
    const size_t pickups = Instances(ObjectId::objWeaponParent).size();
    for (int32_t i = 0; i < 400 && knocked() != nullptr; ++i) Tick();
    ASSERT_EQ(knocked(), nullptr) << "it got up";
    for (int32_t i = 0; i < 600 && Instances(ObjectId::objWeaponParent).size() == pickups; ++i) Tick();
    EXPECT_EQ(Instances(ObjectId::objWeaponParent).size() + 1, pickups) << "it fetched a weapon";
}

// Whether the sprite has a picture in the loaded content (a sprite without
// one draws nothing).
bool SpriteShows(double sprite)
{
    script::Value index(sprite), width, height, frames;
    gml::sprite_get_width(width.out(), index);
    gml::sprite_get_height(height.out(), index);
    gml::sprite_get_number(frames.out(), index);
    return width.Number() > 0 && height.Number() > 0 && frames.Number() >= 1;
}

// The pictures the content tool draws into the demo content's atlases for
// the sprites (the tables this process loads hold their sizes alone): per
// sprite, its frame count and the opaque pixels of its emptiest frame.
struct DrawnPicture {
    int32_t frames = 0;
    int32_t opaque = 0;
};
std::map<int32_t, DrawnPicture> DrawnPictures(const filetest::TempFolder& folder, const std::vector<int32_t>& sprites)
{
    std::string command = demoapp::quoted(RK_PYTHON);
    command.append(" ").append(
        demoapp::quoted(std::string(RK_SOURCE_DIR) + "/tests/Software/Code/demo_sprite_pictures.py"));
    for (int32_t sprite : sprites) command.append(" ").append(std::to_string(sprite));
    const std::string listed = folder / "pictures.txt";
    command.append(" > ").append(demoapp::quoted(listed));
    std::map<int32_t, DrawnPicture> drawn;
    if (!demoapp::run(command)) return drawn;
    std::istringstream lines(filetest::ReadFile(listed).value_or(""));
    int32_t sprite = 0;
    DrawnPicture picture;
    while (lines >> sprite >> picture.frames >> picture.opaque) drawn[sprite] = picture;
    return drawn;
}

// Whatever the drop routine may leave beside a dying enemy, made in the
// demo room as the routine makes it (in the sprite it gives), is drawn: it
// is visible, and its sprite has a size of a weapon's and a picture whose
// every frame is mostly opaque.
TEST_F(DemoEnemyHits, EveryWeaponAnEnemyMayCarryShowsWhenDropped)
{
    const std::vector<EnemyDropMade> made = enemy_drop_made();
    ASSERT_GE(made.size(), 20u) << "the drop table's weapons";
    struct Shown {
        int32_t object, sprite, width, height, frames;
    };
    std::vector<Shown> shown;
    for (const EnemyDropMade& drop : made) {
        const int32_t object = qwv2::catalogue::ToIndex(drop.object);
        gml::GMLInstance* thing = script::instance_of(script::create(200, 200, drop.object));
        ASSERT_NE(thing, nullptr) << "object " << object << " is made";
        if (drop.sprite >= 0) script::set(thing, Builtin::sprite_index, drop.sprite);
        const double sprite = script::get(thing, Builtin::sprite_index);
        EXPECT_EQ(script::get(thing, Builtin::visible), 1) << "object " << object;
        EXPECT_GT(script::get(thing, Builtin::image_alpha), 0) << "object " << object;
        script::Value index(sprite), width, height, frames;
        gml::sprite_get_width(width.out(), index);
        gml::sprite_get_height(height.out(), index);
        gml::sprite_get_number(frames.out(), index);
        shown.push_back({object, static_cast<int32_t>(sprite), static_cast<int32_t>(width.Number()),
                         static_cast<int32_t>(height.Number()), static_cast<int32_t>(frames.Number())});
        gml::instance_destroy(thing);
    }
    gml::InstanceManager::Instance()->FlushDestroyQueue();
    std::vector<int32_t> sprites;
    for (const Shown& s : shown)
        if (s.sprite >= 0) sprites.push_back(s.sprite);
    const std::map<int32_t, DrawnPicture> drawn = DrawnPictures(folder_, sprites);
    ASSERT_FALSE(drawn.empty()) << "the content tool drew the pictures";
    for (const Shown& s : shown) {
        SCOPED_TRACE(testing::Message() << "object " << s.object << ", sprite " << s.sprite);
        if (s.sprite < 0) {
            ADD_FAILURE() << "the object has no sprite";
            continue;
        }
        const int32_t longer = std::max(s.width, s.height);
        EXPECT_TRUE(longer >= 8 && longer <= 32 && std::min(s.width, s.height) >= 3)
            << s.width << " x " << s.height << " is no weapon's size";
        const auto found = drawn.find(s.sprite);
        if (found == drawn.end()) {
            ADD_FAILURE() << "the content tool drew nothing for it";
            continue;
        }
        EXPECT_GE(found->second.frames, std::max(s.frames, 1)) << "a picture for every frame";
        EXPECT_GE(found->second.opaque, s.width * s.height / 2) << "the emptiest frame mostly opaque";
    }
}

struct RemainsCase {
    const char* name;
    ObjectId kind;
    ObjectId getsUpAs;  // the standing enemy its knocked-down body becomes
};

void PrintTo(const RemainsCase& c, std::ostream* out) { *out << c.name; }

class DemoEnemyRemains : public DemoEnemyHits, public testing::WithParamInterface<RemainsCase> {
protected:
    // The first enemy of the case's kind, the others of its kind taken away.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoEnemyHits::SetUp());
        const std::vector<gml::GMLInstance*> enemies = Instances(GetParam().kind);
        for (size_t i = 1; i < enemies.size(); ++i) gml::instance_destroy(enemies[i]);
        gml::InstanceManager::Instance()->FlushDestroyQueue();
    }
};

// One pistol bullet kills the enemy; the corpse it leaves is drawn.
TEST_P(DemoEnemyRemains, APistolKillLeavesACorpseThatShows)
{
    const RemainsCase& c = GetParam();
    gml::GMLInstance* enemy = ArmedBefore(ObjectId::objWeaponPistol, c.kind, 290, 180, 340, 180);
    ASSERT_NE(enemy, nullptr);
    Press(kShootButton);
    for (int32_t i = 0; i < 30 && !Gone(enemy, c.kind); ++i) Tick();
    ASSERT_TRUE(Gone(enemy, c.kind)) << "one pistol bullet kills " << c.name;
    const std::vector<gml::GMLInstance*> corpses = Instances(ObjectId::objEnemyCorpse);
    ASSERT_EQ(corpses.size(), 1u);
    const double sprite = script::get(corpses[0], Builtin::sprite_index);
    EXPECT_TRUE(SpriteShows(sprite)) << c.name << "'s corpse sprite " << sprite << " has no picture";
}

class DemoEnemyGetUp : public DemoEnemyRemains {};

// A thrown bat knocks the enemy down; the body and the unarmed enemy it
// gets up as are drawn.
TEST_P(DemoEnemyGetUp, AKnockedDownBodyAndItsGetUpShow)
{
    const RemainsCase& c = GetParam();
    gml::GMLInstance* enemy = ArmedBefore(ObjectId::objMeleeWeaponA, c.kind, 290, 180, 330, 180);
    ASSERT_NE(enemy, nullptr);
    const std::vector<gml::GMLInstance*> lying = Instances(ObjectId::objEnemyDowned);
    const auto knocked = [&lying] { return NewBody(lying); };
    Press(kTakeButton);
    for (int32_t i = 0; i < 30 && knocked() == nullptr; ++i) Tick();
    gml::GMLInstance* body = knocked();
    ASSERT_NE(body, nullptr) << c.name << " knocked down";
    const double bodySprite = script::get(body, Builtin::sprite_index);
    EXPECT_TRUE(SpriteShows(bodySprite)) << c.name << "'s body sprite " << bodySprite << " has no picture";
    // It lies 120 to 219 steps, then plays its get-up frames from frame 1
    // at a quarter frame a step.
    Value frames;
    gml::sprite_get_number(frames.out(), Value(bodySprite));
    const int32_t limit = 219 + static_cast<int32_t>(std::ceil((frames.Number() - 1) / 0.25)) + 1;
    double bx = X(body), by = Y(body);
    for (int32_t i = 0; i < limit && knocked() != nullptr; ++i) {
        bx = X(body);
        by = Y(body);
        Tick();
    }
    ASSERT_EQ(knocked(), nullptr) << "it got up within " << limit << " steps";
    // Unarmed it gets up as its faction's gunner kind; a body that lies by
    // a weapon may take it up and stand as an armed kind (which body the
    // throw knocks down, and what lies by it, follow the level's seeded
    // draws): some standing enemy where the body lay, its faction's gunner
    // first.
    gml::GMLInstance* up = nullptr;
    for (ObjectId kind : {c.getsUpAs, ObjectId::objEnemyParent})
        for (gml::GMLInstance* e : Instances(kind))
            if (up == nullptr && std::fabs(X(e) - bx) < 16 && std::fabs(Y(e) - by) < 16) up = e;
    ASSERT_NE(up, nullptr) << "a standing enemy where the body lay";
    const double upSprite = script::get(up, Builtin::sprite_index);
    EXPECT_TRUE(SpriteShows(upSprite)) << c.name << " got up in sprite " << upSprite << ", which has no picture";
}

// Every faction of the demo level.
constexpr RemainsCase kDemoFactions[] = {{"Gang", ObjectId::objGangMeleeRandom, ObjectId::objGangGunnerB},
                                         {"Police", ObjectId::objPoliceGunPatrol, ObjectId::objPoliceGunnerB},
                                         {"Cartel", ObjectId::objCartelGunRandom, ObjectId::objCartelGunnerB},
                                         {"Trooper", ObjectId::objTrooperMeleeRandom, ObjectId::objTrooperGunnerB},
                                         {"Guard", ObjectId::objGuardMeleePatrol, ObjectId::objGuardGunnerB},
                                         {"Mafia", ObjectId::objMafiaGunStatic, ObjectId::objMafiaGunnerB}};

std::string RemainsName(const testing::TestParamInfo<RemainsCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Room179, DemoEnemyRemains, testing::ValuesIn(kDemoFactions), RemainsName);
INSTANTIATE_TEST_SUITE_P(Room179, DemoEnemyGetUp, testing::ValuesIn(kDemoFactions), RemainsName);

// Every body that gets up plays get-up frames: a sprite of one frame never
// ends its animation, and its body would lie for ever.
TEST_F(DemoEnemyHits, EveryBodyThatGetsUpHasGetUpFrames)
{
    for (int32_t body : enemy_get_up_bodies()) {
        Value frames;
        gml::sprite_get_number(frames.out(), Value(body));
        EXPECT_GT(frames.Number(), 1) << "body sprite " << body;
    }
}

// The stream weapon's shot sets the trooper on fire: it burns as a running
// trooper, a burning body or a charred body, and what each of them draws
// (its own sprite, the fire over a burning body and its scorch mark) has a
// picture.
TEST_F(DemoEnemyHits, TheStreamShotSetsTheTrooperOnFireAndItsRemainsShow)
{
    const std::vector<gml::GMLInstance*> troopers = Instances(ObjectId::objTrooperMeleeRandom);
    ASSERT_EQ(troopers.size(), 1u);
    gml::GMLInstance* trooper = troopers[0];
    script::set(trooper, Builtin::x, 440);
    script::set(trooper, Builtin::y, 56);
    const double shot = script::create(420, 56, ObjectId::objMouseGunShot);
    ASSERT_GE(shot, 0);
    script::set_speed(shot, 4);
    for (int32_t i = 0; i < 20 && !Gone(trooper, ObjectId::objTrooperMeleeRandom); ++i) Tick();
    ASSERT_TRUE(Gone(trooper, ObjectId::objTrooperMeleeRandom)) << "one touch of the shot sets it on fire";
    const std::vector<gml::GMLInstance*> running = Instances(ObjectId::objBurningTrooper);
    const std::vector<gml::GMLInstance*> lying = Instances(ObjectId::objBurningBody);
    const std::vector<gml::GMLInstance*> charred = Instances(ObjectId::objCharredBody);
    ASSERT_EQ(running.size() + lying.size() + charred.size(), 1u) << "one set of remains";
    for (gml::GMLInstance* remains : running) EXPECT_TRUE(SpriteShows(script::get(remains, Builtin::sprite_index)));
    for (gml::GMLInstance* remains : charred) EXPECT_TRUE(SpriteShows(script::get(remains, Builtin::sprite_index)));
    for (gml::GMLInstance* remains : lying) {
        EXPECT_TRUE(SpriteShows(script::get(remains, Builtin::sprite_index))) << "the charred body fading in";
        EXPECT_TRUE(SpriteShows(3875 + script::get(remains, Builtin::image_index))) << "the fire over its variant";
        EXPECT_TRUE(SpriteShows(2489)) << "the scorch mark";
    }
}

}  // namespace
