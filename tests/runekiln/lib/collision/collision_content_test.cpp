// The collision tables the content tool writes for the prepared content read
// back with the runtime's readers.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Software/Code/ProgramRun.h"
#include "tests/engine/files/FileTestSupport.h"
#include "runekiln/lib/collision/CollisionManager.h"

namespace {

namespace fs = std::filesystem;
using namespace gml;

std::vector<uint8_t> collision_content_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CollisionContentTables, TheToolsTablesReadBackWhole)
{
    // A folder of this run's own: runs side by side must not share one.
    const filetest::TempFolder scratch;
    const fs::path folder = scratch.Path();
    const std::string script =
        "import sys\n"
        "sys.path.insert(0, sys.argv[1])\n"
        "from tools.content import content_set, prepare\n"
        "for name, data in content_set.build_tables(content_set.load(prepare.DEMO)):\n"
        "    if '_collision_' in name:\n"
        "        open(sys.argv[2] + '/' + name.split('/')[-1], 'wb').write(data)\n";
    programrun::Options options;
    options.arguments = {RK_PYTHON, "-c", script, RK_SOURCE_DIR, folder.string()};
    programrun::ProgramRun tool(options);
    ASSERT_TRUE(tool.Started());
    ASSERT_TRUE(tool.WaitForExit()) << tool.Describe();
    ASSERT_TRUE(tool.ExitedWith(0)) << tool.Describe();

    CollisionManager::Create();
    CollisionManager& manager = *CollisionManager::Instance();
    // The game's full counts, as the configuration table gives them.
    const std::vector<uint8_t> events = collision_content_file(folder / "qwv2_collision_events.bin");
    platform::ByteReader eventsIn(events.data(), events.size());
    // The demo's object 611, the three projectiles (objects 147, 181 and
    // 2237), which walls, doors and panes stop or break, the 52 player-side
    // objects that answer the enemy bullet (object 181), the enemy parent
    // (object 50) and its 59 enemies, which answer the player's bullet and
    // secondary shot (the trooper family also the mouse-gun shot), the
    // stationary gunners, the idle figure over a body and the fat kind on a
    // path, which answer the player's bullet (the single kinds under the
    // enemy parent also its secondary shot, as do the door runner, the
    // unarmed brawler, the stun attacker and the bulletproof chaser), the 13
    // swinging door kinds, which the player parent
    // (object 36) and the door pusher (997) push, and the weapon parent
    // (object 145) with its 36 kinds, which meet the walls, the swinging
    // door, the enemies, the panes and the level exit (the corpse, object 51,
    // is none of them and meets nothing);
    // the door-struck target (41), which a swinging door knocks down, its
    // knocked-down body (78), which meets the walls, the bystander (125),
    // which the player's bullet kills, and the seven idle pose kinds, which
    // answer the player's bullet and secondary shot under their factions;
    // the two guns the gun-discarding character tosses (objects 1227 and
    // 1228), which meet the walls and the swinging door; and the dual-wield
    // character (object 1347) and the strike scene's striker (object 1472),
    // which the enemy bullet meets; and the pursuer (object 2100), which
    // meets the player parent, the sight blocker and the weapon parent, and
    // the host of its conversation scene (943), which the playable character
    // touches; the body dragger (1461), which bounces off the walls; and the
    // target the weapon-fetch scene wakes (object 1558), which the player
    // bullet meets; and the prop that stirs when brushed (object 228), which
    // the player parent and the enemy parent meet; the sliding piece
    // (object 1075), which bounces off the walls; the level-exit trigger
    // and its twin (124, 2181), which the player parent touches; and the
    // stream weapon's shot (object 326), which meets the swinging door, the
    // secondary wall and the solid obstacle; the knocked-down enemy (80)
    // and the waking enemy (1877), which the player bullet meets; the three
    // kickables (790, 1054, 1573), which bounce off walls and blockers and
    // are kicked by enemies (and 1054 by the player; 790 and 1573 touched by
    // the player parent too), the touch pusher (1371), which the player
    // parent touches, the tumbling piece (2202), which bounces off walls,
    // doors and the secondary wall, and the scene pickup (1792), which stops
    // at a wall; the blast (1397), which meets both swinging doors, the
    // player and enemy parents and the solid obstacle; the touch-animated
    // props (731, 1301), which the player parent touches; the set pieces'
    // walk-in pieces (1814), which meet each other, the walker (2200), which
    // takes the floor markers, the walker, the gunman, the charging target,
    // the lookout and the two shootable figures (2204, 1828, 1880, 914,
    // 1969), which the player bullet meets (the lookout thrown weapons
    // too), and the rewinding barrier (1825), which the charging target
    // breaks; and the 16 devices and breakables that catch both sides'
    // bullets (the small devices, the large pair, the electronic and
    // sparking devices, the barriers and the liquid container); and the
    // companion twins (1639, 1640), which push each other apart; and the
    // armed set piece's host and targets (1914 to 1916), which player
    // bullets hit; and the driven scene figure (1699), which enemy bullets
    // knock down; the scene walker (2172), which the scene shooter's
    // bullets kill and walls and doors bounce, and the enemy proxy walker
    // (1265), which walls bounce and whose standing copies drift apart; and
    // the plate beside the scene car (2331), which the player walks onto.
    EXPECT_EQ(manager.ReadCollisionEvents(eventsIn, 2334), 242);
    ASSERT_NE(manager.EventList(51), nullptr);
    EXPECT_TRUE(manager.EventList(51)->objects.empty()) << "the corpse has no collision events";
    ASSERT_NE(manager.EventList(25), nullptr);
    EXPECT_EQ(manager.EventList(25)->objects, (std::vector<int32_t>{36, 997}));
    ASSERT_NE(manager.EventList(35), nullptr);
    EXPECT_EQ(manager.EventList(35)->objects, (std::vector<int32_t>{181}));
    ASSERT_NE(manager.EventList(611), nullptr);
    EXPECT_EQ(manager.EventList(611)->objects, (std::vector<int32_t>{610}));
    ASSERT_NE(manager.EventList(147), nullptr);
    EXPECT_EQ(manager.EventList(147)->objects, (std::vector<int32_t>{9, 25, 26, 84, 705, 1505}));
    ASSERT_NE(manager.EventList(50), nullptr);
    EXPECT_EQ(manager.EventList(50)->objects, (std::vector<int32_t>{147, 2237}));
    ASSERT_NE(manager.EventList(910), nullptr);
    EXPECT_EQ(manager.EventList(910)->objects, (std::vector<int32_t>{9, 25, 50, 84, 705, 810}));
    EXPECT_TRUE(eventsIn.Remaining() == 0);

    const std::vector<uint8_t> masks = collision_content_file(folder / "qwv2_collision_masks.bin");
    platform::ByteReader masksIn(masks.data(), masks.size());
    // The demo's 45 sprites and the catalogued ones it gives a size: the
    // film grain, the two streaks, the two logos, the main menu's five
    // drifting figures, the 78 wall-run masks, the playable character's six
    // (body, legs, charge pose, the pose 249 and the masks 219 and 388), the
    // level select's 24 card pictures and its 7 backdrop, icon and hint
    // pictures, the level-name card's 6 scenery pictures, the two new doors,
    // the walls', wall pieces', panes' and effects' 26, the projectiles' five
    // (four of the demo's and the spreading shot 2061), the weapons' 8 (the
    // armed character's held and fired bat, pistol and shotgun, the bottle's
    // pieces and the pick-up's sight mask), and the pause menu's panel, its
    // volume pieces and the pause screen's two glyph sprites, the gang's
    // knocked-down body, its unarmed gunner and the mafia's corpse, the
    // enemy kinds' 16 (eight weapon sprites, the fat kind's body, dying sprite
    // and corpse, and five legs); the results screen's drifter and picture,
    // the level exit, the achievement icons and the clear banner; the
    // contact kill's and the finish's 9 (the knocked-down body, two corpses,
    // the victim's mask after the sight test, three finisher pictures and two
    // victims); the HUD's weapon icons and off-screen arrow; and the player's
    // deaths' 4 (the dead bodies 18 and 1598, the run-down body 1772 and the
    // loose piece 312); the second demo room's 31 (the special kinds'
    // poses, the swings of the fat kind on a path and of the bulletproof
    // melee kind, bursts, corpses, death sprites, the fragment and the gore
    // pieces, and the gang's bat with its swing); the special enemies' 14
    // (the gunner's reload, the block sprites and what follows them, the
    // chaser over a body, the death sprites and their corpses); the other
    // playable characters' 53 (their bodies, legs, armed poses, rolls,
    // wake-ups, lying start, turn, scripted poses, rush, throw, discards,
    // finale and overlays, the thrown object and the tossed gun); and the 54
    // of the two-gun characters, the gunner, the partnered and tinted
    // characters and the variant family (bodies, guns, legs, reloads,
    // holsters, openings and scene poses); the keyed rooms' 53 (the 25
    // pictures of the placed props, the level exit trigger and the other
    // placed placeholders, and the 28 sprites that creation code and object
    // 1867 give placed instances); the characters' 32 attack, armed and
    // fired poses that their acceptance watches (the rush character's
    // fired shotgun and punch among them); the two pattern tiles of
    // the room-edge controllers' backdrops; the scene doubles' 4 (the
    // timed double's rise, the talking double's two poses and its rise);
    // the level road's 8 (the car, its door, boarding sprite and mask, the
    // exit vehicle, its body and shading, and the pointer arrow); and the
    // level exits' 12 (the folding gate's mask, base, zone, bars and post,
    // the passage and its cover, the top edge and its arrow, and the exit
    // zone's two masks); and the gun-discarding character's pummel
    // execution's 4 (its body beside the character, the swings, the
    // interlude and the victim); the scene rooms' 7 (the apparition's two
    // poses, the static noise, the device and its broken look, the tilted
    // prop and the boarding vehicle); and the decor room's 10 (its four prop
    // sprites, the pane texture, an overlay, the fidgeting prop's three
    // looks and the random prop's third sprite); and the tutorial rooms' 7 (the
    // practice enemy and its knocked-down body, the practice target, weapon
    // and talk point, the gun to take, and the static overlay's noise tile);
    // and the surfaces room's 14 (the three stain strips' segments, the touch
    // pieces, the strip spawners, the layered props with the sprites under and
    // over them, the legged scene figure, the silhouette figure, the overlay's
    // band sprite and the companion's idle and walking sprites); and the story
    // scenes' 6 (the pursuer's pursuit, charge, wind-up and corpse, the
    // doorway character's action and still pose); and the scene-room players' 5
    // (the drive scene's two looks of the car, the broadcast viewer's two
    // sprites and the broadcast prop); the demo scene rooms' 6 (the
    // overlay talk's actor and controller, the level-ending controller, its
    // gunmen and the player's pose, the prop use's ending pose); and the
    // scene rooms' 24 more (the visitor's seven poses and overlays, its
    // waypoint and listener, the gathering's player, anchor and ten figures,
    // the next-scene trigger and the talking NPC's two looks); and the story
    // scene rooms' 9 more (the throw pose, the shatter prop and its
    // fragments, the walk-in scene's three speakers, the seated talker's
    // seated and walking poses and its legs); and the character swap room's
    // 8 (its four actors and their prop, the swapped player's two poses and
    // the last new player's); and the host conversation room's 7 (the host's
    // loop, action and pose after it, the partner's door action, the player
    // actor's rise and last pose, the host's corpse); and the static-noise
    // conversation room's 10 (the scene player's four looks, its speaker's
    // after the turn and the five props' after it); the splash screen's 9
    // picture parts; the 99 portraits of the dialogues' speakers; and the
    // choice screens' 8 (the character portraits, the loadout portraits, the
    // weapon icons, the style icons, the loadout's confirmation and nail-gun
    // looks, the arrival vehicle and the scene-opening actor); and the unlock
    // screens' 5 more (the box and the pile, the backdrop strips, the
    // character picture; the mask, weapon and style pictures are the choice
    // screens' portraits and icons); the dialogue overlay's edge line; and
    // the light wall's two doors, the walk-out room's four (its player's
    // rise, its scene character, its two props) and the carry-over intro's
    // four (its character, the figure, the marker and the overlay); the
    // swings of room 24's two melee kinds; the ambush scene's nine (the
    // scene's own three and its walker's, the figures' three, the fallen
    // body, the held pose); and the climax scene's and the film burns' 14
    // (the host's seven sprites and its base, the seat figures' four, the
    // glitch stamps and the frozen frame's overlay); and the talk scene's
    // seven (its character's two idle looks, its click target's four
    // animations and the player's hand-over); the final scene's four (the
    // trigger, its mask, the use animation, the actor), the scenery streak
    // and room 190's three figures; and the weapon fetch's twelve (its actor
    // and companion with their four poses, the target's three, the bundle
    // and the two guns it bursts into); and 41 remains of the demo's enemy
    // factions (corpses, knocked-down bodies, unarmed poses) and 12 of a
    // trooper set on fire (its running and burnt bodies, the charred bodies,
    // the fires, the scorch mark) with the stream weapon's shot; and the
    // bullet stop of the enemy watch rooms; and the body a contact kill leaves
    // and the gang gunner's weapon pictures, standing and firing; and the 11
    // of what an enemy may drop that had no picture (nine weapon kinds', the
    // clear-room bag and the spinning piece's sprite); and the 7 bodies that
    // get up from a wall pose or as the waypoint enemy; the tape's two
    // noise-bar edge pieces; and the 16 of the decor families' demo room
    // (its props, their glows and the three sprites one prop picks from),
    // the 5 its layered families draw over or beside themselves, the two
    // arrows the level exits add (3968 and 1342), the level editor's 34
    // (fourteen more wall pieces, five pointer icons, the screen texture,
    // the tool icons, the arrows, the choice button, ten list markers and
    // the browser's area), the 28 of the gore (the hit decals and their
    // partners, the pool, the two spurts, nine death sprites and the five
    // gore splats), and the 9 of the code-drawn skies, trails and particle
    // backdrops (the skyline strip, the ground strip, the moon, the
    // backdrop's speck, the trail's erosion stamp, the light spot, the
    // tether link, the splash, the wandering enemy's body), the 28 of the
    // short effects (the sparks, streaks, glints, puffs, embers and flare,
    // the emitters' and rosettes' sprites, the smoke streak, and the car
    // blast's body, cloud, flames and car), the 29 of the executions (the
    // executors' sprites, the victims' bodies and overlays, the corpses of
    // the knocked-down bodies' kills, the waking enemy's two), the 19 of
    // the animated decor (two fans, the critters' and flyers' six, the
    // fleeing critter's walk and flight, two sliding doors, the leaf, the
    // plant and the post, two barrels, the drop and its splash, the
    // shutter), and the 17 of the interaction points (the figures, the
    // furniture, the sacks, the keys, the gun stand and its gun, the
    // ammunition box and its glow, a telephone and two pictures), the 29 of
    // the story characters (the conversation host's room, the opening,
    // wake-up and red-pulse scenes' figures, bodies, crate, glows and gore),
    // and the editor text field's preview panel; the 57 of the devices room
    // (the devices intact, damaged and broken, the fixture and its flash,
    // the barriers, the tank and its pieces, the fragments and the props);
    // and the 33 of the set pieces (the actors' poses, the controller, the
    // walk-in pieces, debris and flyby, the barrier, its slices and glint,
    // the charging target and its wreck, the chase player's gun poses, the
    // armed actor's forms); and the 7 of the level cars (the arrival car
    // parked and running and its mask, the panel-door car parked and running
    // and its door, the follower pickup car); and the interaction points'
    // host finish with its eleven frames, the lounges' two partners and their
    // reach cabinet; and the 18 of the scene actors (the set piece's host,
    // corpses, layers and loose prop, a plain target, the skylight, the
    // upward barrier, the sided swinging prop's two sprites and the common
    // kind's six bodies); and the 15 of the armed scene characters (the
    // gunmen's leader at rest and opening, the companion gunner's guns, its
    // empty hands, reaction and bodies, the sentry and the knocked-down
    // figure); the 2 of the walk-out scene's caller (its work and its
    // leaving); three of the scene walkers' bodies; the ceiling debris'
    // rubble; the 6 of the talking scene actors (the swap talker, the
    // talk animator and its fan, the path walker partner, the director's
    // prop and the player's held pose); and the set piece's finishing move
    // and its victim (3776, 3766); the 34 of the crawlers' finishers
    // (15 finishing poses, 12 bodies under them, 7 crawling wounded); the 26
    // of the frame-driven strikes, the 21 of the gore swings and the 4 of the
    // gore strikes; and the ambush creature's waking, prowling and charging
    // sprites (3172, 3168, 3169) and the scene start's trunk car: its body,
    // door, boarding frames and mask (1258, 1261, 1386, 1343); the 44 other
    // executors' sprites and the pummel's finishing victim the finisher,
    // Space-key and hand-back tables hand out, and the six decor sprites
    // that took the pictures those executors' numbers had (3041-3046); the
    // 31 attack and firing poses the enemies switch to (197, 196, 194, ...)
    // and the 10 walking poses they take up that had no size (195, 211, 74,
    // 70, 3219, 3224, 3226, 2292, 3575, 3576); and the blast stop target's
    // drum (602); and the controls screen's look preview, lock-on mark and
    // interact prop (3804, 72, 1684); and the editor palette's weapons and
    // swing that had no picture (1161, 1570, 2679, 2680, 1572); and the 51
    // bodies the playable characters leave when a bullet or a touch kills
    // them that had no size (294, 295, 328-331, ... 3932); and the crew's
    // punch, the gang's body under the finisher and the corpse it leaves,
    // which had no picture (319, 346, 351).
    EXPECT_EQ(manager.ReadCollisionMasks(masksIn, 4079), 1521);
    ASSERT_NE(manager.GetMaskSet(328), nullptr) << "the crew's body a touch leaves";
    ASSERT_NE(manager.GetMaskSet(319), nullptr) << "the crew's punch";
    const CollisionMaskSet* parent = manager.GetMaskSet(560);
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->frames, 2);
    EXPECT_EQ(parent->width, 32);
    EXPECT_TRUE(parent->Bit(1, 31, 31));
    EXPECT_TRUE(parent->Bit(0, 0, 0));
    EXPECT_EQ(manager.GetMaskSet(559), nullptr);

    // The mask of a wall run of n + 1 pieces 32 pixels apart, 8 pixels thick, is solid
    // over its whole length, to its far corner.
    struct Run {
        int32_t sprite, width, height;
    };
    for (const Run& run : {Run{2949, 8, 64}, Run{2950, 64, 8}, Run{2944, 8, 256}, Run{2955, 256, 8}, Run{3123, 8, 480},
                           Run{3148, 8, 1280}, Run{3097, 480, 8}, Run{3122, 1280, 8}}) {
        SCOPED_TRACE(run.sprite);
        const CollisionMaskSet* mask = manager.GetMaskSet(run.sprite);
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->width, run.width);
        EXPECT_EQ(mask->height, run.height);
        EXPECT_EQ(mask->frames, 1);
        EXPECT_TRUE(mask->Bit(0, 0, 0));
        EXPECT_TRUE(mask->Bit(0, run.width - 1, run.height - 1));
        EXPECT_TRUE(mask->Bit(0, run.width - 1, 0));
        EXPECT_TRUE(mask->Bit(0, 0, run.height - 1));
    }
    CollisionManager::Destroy();
    fs::remove_all(folder);
}

}  // namespace
