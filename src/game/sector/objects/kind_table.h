#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace game {

// Contact families: the hero and other objects recognise a sector object by its family
// first and by its kind name only where they must.
enum class Family {
  kNone,          // stars, coins, markers, compound rocks
  kEnemy,         // `ENEMY`: solid obstacles
  kEnemySensor,   // `ENEMY_SENSOR`: hazards the hero passes through
  kSpaceStation,  // `SPACE_STATION`: stations catch and turn the hero
  kDonusler,      // `DONUSLER`: turn arrows
  kDonusler2,     // `DONUSLER2`: boosters
  kFreeRock,      // `o_kaya_genel`: the parts of compound rocks
};

// The kind that heads a family ("ENEMY", ..., "o_kaya_genel"); "" for kNone.
std::string_view family_head(Family family);

// Picks the sound of a hero contact.
enum class Material { kStone, kIce, kMetal, kSlime };

// "stone", "buz", "metal", "slime": the names the contact sound is chosen by.
std::string_view material_name(Material material);

// How an object moves.
enum class Motion {
  kNone,         // never moves (stations, arrows, boosters, markers, family heads)
  kFollowPath,   // obstacle motion, created in mode 0 (`serbest` 0)
  kSpin,         // obstacle motion, created in mode 2 (`serbest` 2)
  kCollectible,  // stars and coins: their own copy of path following and spinning, plus the magnet
  kMine,         // the mine's own per-frame rule; it stays where it was placed
  kFreeRock,     // free-rock motion of compound-rock parts
  kBreaksUp,     // compound rocks: replaced by their parts right after creation
};

enum class Role {
  kFamilyHead,
  kCompoundRock,
  kRockPart,
  kRock,
  kIce,
  kTurnArrow,
  kRotatingTurnArrow,
  kStation,
  kTurboStation,
  kBooster,
  kStar,
  kCoin,
  kHeroStart,
  kExit,
  kRingPiece,
  kTimedHazard,
  kLaser,
  kMetal,
  kSlime,
  kMine,
  kObstacle,
};

// Inclusive range of animation frames.
struct FrameWindow {
  int first = 0;
  int last = 0;
  bool contains(int frame) const { return frame >= first && frame <= last; }
};

// Everything the sector code needs to register and run one kind.
struct KindInfo {
  std::string_view name = {};
  std::string_view parent = {};  // family head, or "" for none
  Family family = Family::kNone;
  Role role = Role::kObstacle;
  Material material = Material::kStone;
  Motion motion = Motion::kNone;
  // `serbest` at creation: 0 or 2 for the obstacle motion, -1 where the kind has none.
  int serbest = -1;
  // Direction given to the hero, degrees clockwise with 0 up. For the rotating arrows this is
  // the direction in frames 0..kRotatingArrowLastFirstFrame, `second_direction` afterwards.
  std::optional<double> direction = {};
  std::optional<double> second_direction = {};
  // Sound class of a station catch (54 stations, 57 turbo stations); 0 for none.
  int catch_sound = 0;
  // Turbo-station glow offset from the centre.
  double glow_dx = 0, glow_dy = 0;
  // The one animation frame the kind always shows (ice 1, ring pieces their place); -1 none.
  int fixed_frame = -1;
  // Frames in which a timed hazard kills the hero.
  std::optional<FrameWindow> lethal = {};
  // Divides the hero's velocity: ice when it breaks, a slowing hazard outside its lethal
  // window, slime while the hero is inside. 0 when the kind does not slow.
  double slow_divisor = 0;
  // Compound rocks: how many parts, the prefix of their names and when they appear.
  int part_count = 0;
  std::string_view part_prefix = {};
  int parts_after_frames = 0;
  // A `rotasyon_hiz` the compound rock gives its parts, where it gives one.
  std::optional<double> part_rotasyon_hiz = {};
  // Draws the pseudo-3D extrusion of its sprite before the sprite.
  bool fake3d = false;
  // The rock <-> ice twin ("o_5" <-> "o_5_buz"), "" for other kinds.
  std::string_view twin = {};
  // Level records and station snapshots may name this kind.
  bool in_records = false;
};

// Rotating turn arrows give their first direction while their frame is 0 to 10.
inline constexpr int kRotatingArrowLastFirstFrame = 10;

// The whole table, family heads and rock parts included.
std::span<const KindInfo> all_kinds();

// The kind of that name, or nullptr for a name that names no kind (the loader skips it).
const KindInfo* find_kind(std::string_view name);

// Whether `name` is a member of `family` (the head itself counts). Unknown names belong to
// no family.
bool is_member(std::string_view name, Family family);

// The material of a kind by name; every kind not listed, known or not, is stone.
Material material_of(std::string_view name);

// The direction a steering kind gives the hero at its current animation frame (rounded down,
// as the frame is shown); nothing for kinds that do not steer.
std::optional<double> steering_direction(const KindInfo& kind, double frame);

}  // namespace game
