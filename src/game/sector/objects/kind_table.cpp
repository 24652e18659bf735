/*
 * Holds the fixed table of sector object kinds and answers questions about it by name or by row.
 * The table is a compile-time array, and the fields a row leaves out keep the defaults of
 * `KindInfo`. The first lookup by name builds a hash map from each name to its row; `find_kind`
 * reads that map, and `is_member` and `material_of` go through `find_kind`. Nothing changes after
 * that, so rows can be passed around as plain pointers or references. `steering_direction` works
 * on a row the caller already has, while `family_head` and `material_name` turn enum values into
 * names without looking at the table.
 */
#include "game/sector/objects/kind_table.h"

#include <cmath>
#include <unordered_map>

namespace game {

namespace {

// clang-format off
constexpr KindInfo kKinds[] = {
    // Family heads. Members share their creation and motion.
    {.name = "ENEMY", .family = Family::kEnemy, .role = Role::kFamilyHead, .motion = Motion::kFollowPath, .serbest = 0},
    {.name = "ENEMY_SENSOR", .family = Family::kEnemySensor, .role = Role::kFamilyHead, .motion = Motion::kFollowPath, .serbest = 0},
    {.name = "SPACE_STATION", .family = Family::kSpaceStation, .role = Role::kFamilyHead, .serbest = 0},
    {.name = "DONUSLER", .family = Family::kDonusler, .role = Role::kFamilyHead, .serbest = 0},
    {.name = "DONUSLER2", .family = Family::kDonusler2, .role = Role::kFamilyHead, .serbest = 0},
    {.name = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kFamilyHead, .motion = Motion::kFreeRock, .serbest = 0},
    // Compound rocks break up into free-rock parts right after creation.
    {.name = "o_1", .family = Family::kNone, .role = Role::kCompoundRock, .motion = Motion::kBreaksUp, .part_count = 2, .part_prefix = "o_Kaya1_", .part_rotasyon_hiz = 0, .in_records = true},
    {.name = "o_2", .family = Family::kNone, .role = Role::kCompoundRock, .motion = Motion::kBreaksUp, .part_count = 2, .part_prefix = "o_Kaya2_", .parts_after_frames = 1, .in_records = true},
    {.name = "o_9", .family = Family::kNone, .role = Role::kCompoundRock, .motion = Motion::kBreaksUp, .part_count = 12, .part_prefix = "o_Kaya10_", .parts_after_frames = 2, .in_records = true},
    {.name = "o_10", .family = Family::kNone, .role = Role::kCompoundRock, .motion = Motion::kBreaksUp, .part_count = 13, .part_prefix = "o_Kaya11_", .parts_after_frames = 1, .in_records = true},
    // Rocks and their ice twins. Ice breaks and slows the hero instead of killing it.
    {.name = "o_3", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRock, .motion = Motion::kFollowPath, .serbest = 0, .twin = "o_3_buz", .in_records = true},
    {.name = "o_4", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRock, .motion = Motion::kFollowPath, .serbest = 0, .twin = "o_4_buz", .in_records = true},
    {.name = "o_5", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRock, .motion = Motion::kFollowPath, .serbest = 0, .fake3d = true, .twin = "o_5_buz", .in_records = true},
    {.name = "o_6", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRock, .motion = Motion::kFollowPath, .serbest = 0, .twin = "o_6_buz", .in_records = true},
    {.name = "o_7", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRock, .motion = Motion::kFollowPath, .serbest = 0, .twin = "o_7_buz", .in_records = true},
    {.name = "o_8", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRock, .motion = Motion::kFollowPath, .serbest = 0, .twin = "o_8_buz", .in_records = true},
    {.name = "o_3_buz", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kIce, .material = Material::kIce, .motion = Motion::kFollowPath, .serbest = 0, .fixed_frame = 1, .slow_divisor = 3, .twin = "o_3", .in_records = true},
    {.name = "o_4_buz", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kIce, .material = Material::kIce, .motion = Motion::kFollowPath, .serbest = 0, .fixed_frame = 1, .slow_divisor = 5, .twin = "o_4", .in_records = true},
    {.name = "o_5_buz", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kIce, .material = Material::kIce, .motion = Motion::kFollowPath, .serbest = 0, .fixed_frame = 1, .slow_divisor = 10, .fake3d = true, .twin = "o_5", .in_records = true},
    {.name = "o_6_buz", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kIce, .material = Material::kIce, .motion = Motion::kFollowPath, .serbest = 0, .fixed_frame = 1, .slow_divisor = 3, .twin = "o_6", .in_records = true},
    {.name = "o_7_buz", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kIce, .material = Material::kIce, .motion = Motion::kFollowPath, .serbest = 0, .fixed_frame = 1, .slow_divisor = 3, .twin = "o_7", .in_records = true},
    {.name = "o_8_buz", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kIce, .material = Material::kIce, .motion = Motion::kFollowPath, .serbest = 0, .fixed_frame = 1, .slow_divisor = 3, .twin = "o_8", .in_records = true},
    // Steering objects: the direction they give the hero.
    {.name = "o_11", .parent = "DONUSLER", .family = Family::kDonusler, .role = Role::kTurnArrow, .serbest = 0, .direction = 90, .in_records = true},
    {.name = "o_12", .parent = "DONUSLER", .family = Family::kDonusler, .role = Role::kTurnArrow, .serbest = 0, .direction = 0, .in_records = true},
    {.name = "o_13", .parent = "DONUSLER", .family = Family::kDonusler, .role = Role::kTurnArrow, .serbest = 0, .direction = 270, .in_records = true},
    {.name = "o_14", .parent = "DONUSLER", .family = Family::kDonusler, .role = Role::kTurnArrow, .serbest = 0, .direction = 180, .in_records = true},
    {.name = "o_15", .parent = "SPACE_STATION", .family = Family::kSpaceStation, .role = Role::kStation, .serbest = 0, .direction = 90, .catch_sound = 54, .in_records = true},
    {.name = "o_16", .parent = "SPACE_STATION", .family = Family::kSpaceStation, .role = Role::kStation, .serbest = 0, .direction = 180, .catch_sound = 54, .in_records = true},
    {.name = "o_17", .parent = "SPACE_STATION", .family = Family::kSpaceStation, .role = Role::kStation, .serbest = 0, .direction = 0, .catch_sound = 54, .in_records = true},
    {.name = "o_18", .parent = "SPACE_STATION", .family = Family::kSpaceStation, .role = Role::kStation, .serbest = 0, .direction = 270, .catch_sound = 54, .in_records = true},
    {.name = "o_22", .parent = "DONUSLER2", .family = Family::kDonusler2, .role = Role::kBooster, .serbest = 0, .direction = 0, .fake3d = true, .in_records = true},
    {.name = "o_23", .parent = "DONUSLER2", .family = Family::kDonusler2, .role = Role::kBooster, .serbest = 0, .direction = 90, .fake3d = true, .in_records = true},
    {.name = "o_24", .parent = "DONUSLER2", .family = Family::kDonusler2, .role = Role::kBooster, .serbest = 0, .direction = 270, .fake3d = true, .in_records = true},
    {.name = "o_25", .parent = "DONUSLER2", .family = Family::kDonusler2, .role = Role::kBooster, .serbest = 0, .direction = 180, .fake3d = true, .in_records = true},
    {.name = "o_26", .parent = "SPACE_STATION", .family = Family::kSpaceStation, .role = Role::kTurboStation, .serbest = 0, .direction = 90, .catch_sound = 57, .glow_dx = 50, .glow_dy = 0, .fake3d = true, .in_records = true},
    {.name = "o_27", .parent = "SPACE_STATION", .family = Family::kSpaceStation, .role = Role::kTurboStation, .serbest = 0, .direction = 180, .catch_sound = 57, .glow_dx = 0, .glow_dy = 50, .fake3d = true, .in_records = true},
    {.name = "o_28", .parent = "SPACE_STATION", .family = Family::kSpaceStation, .role = Role::kTurboStation, .serbest = 0, .direction = 0, .catch_sound = 57, .glow_dx = 0, .glow_dy = -50, .fake3d = true, .in_records = true},
    {.name = "o_29", .parent = "SPACE_STATION", .family = Family::kSpaceStation, .role = Role::kTurboStation, .serbest = 0, .direction = 270, .catch_sound = 57, .glow_dx = -50, .glow_dy = 0, .fake3d = true, .in_records = true},
    {.name = "o_200", .parent = "DONUSLER", .family = Family::kDonusler, .role = Role::kRotatingTurnArrow, .serbest = 0, .direction = 270, .second_direction = 90, .fake3d = true, .in_records = true},
    {.name = "o_201", .parent = "DONUSLER", .family = Family::kDonusler, .role = Role::kRotatingTurnArrow, .serbest = 0, .direction = 0, .second_direction = 180, .in_records = true},
    // Collectibles and markers.
    {.name = "o_19", .family = Family::kNone, .role = Role::kStar, .motion = Motion::kCollectible, .serbest = 0, .in_records = true},
    {.name = "o_30", .family = Family::kNone, .role = Role::kCoin, .motion = Motion::kCollectible, .serbest = 0, .in_records = true},
    {.name = "o_20", .family = Family::kNone, .role = Role::kHeroStart, .in_records = true},
    {.name = "o_21", .family = Family::kNone, .role = Role::kExit, .in_records = true},
    // Ring pieces spin together about their common point; each shows its place as its frame.
    {.name = "o_031", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 1, .in_records = true},
    {.name = "o_032", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 2, .in_records = true},
    {.name = "o_041", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 1, .in_records = true},
    {.name = "o_042", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 2, .in_records = true},
    {.name = "o_043", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 3, .in_records = true},
    {.name = "o_044", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 4, .in_records = true},
    {.name = "o_045", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 5, .in_records = true},
    {.name = "o_046", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 6, .in_records = true},
    {.name = "o_047", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 7, .in_records = true},
    {.name = "o_048", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 8, .in_records = true},
    {.name = "o_049", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 9, .in_records = true},
    {.name = "o_050", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 10, .in_records = true},
    {.name = "o_051", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 11, .in_records = true},
    {.name = "o_052", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 12, .in_records = true},
    {.name = "o_061", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 1, .in_records = true},
    {.name = "o_062", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 2, .in_records = true},
    {.name = "o_063", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 3, .in_records = true},
    {.name = "o_064", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 4, .in_records = true},
    {.name = "o_065", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 5, .in_records = true},
    {.name = "o_066", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 6, .in_records = true},
    {.name = "o_067", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 7, .in_records = true},
    {.name = "o_068", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 8, .in_records = true},
    {.name = "o_069", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 9, .in_records = true},
    {.name = "o_070", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 10, .in_records = true},
    {.name = "o_071", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 11, .in_records = true},
    {.name = "o_072", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 12, .in_records = true},
    {.name = "o_073", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 13, .in_records = true},
    {.name = "o_081", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 2, .in_records = true},
    {.name = "o_082", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kRingPiece, .motion = Motion::kSpin, .serbest = 2, .fixed_frame = 1, .in_records = true},
    // Hazards, metal, slime and mines.
    {.name = "o_100", .parent = "ENEMY_SENSOR", .family = Family::kEnemySensor, .role = Role::kTimedHazard, .motion = Motion::kFollowPath, .serbest = 0, .lethal = FrameWindow{21, 27}, .in_records = true},
    {.name = "o_101", .parent = "ENEMY_SENSOR", .family = Family::kEnemySensor, .role = Role::kLaser, .motion = Motion::kFollowPath, .serbest = 0, .lethal = FrameWindow{5, 13}, .in_records = true},
    {.name = "o_102", .parent = "ENEMY_SENSOR", .family = Family::kEnemySensor, .role = Role::kTimedHazard, .motion = Motion::kFollowPath, .serbest = 0, .lethal = FrameWindow{17, 26}, .slow_divisor = 1.4, .in_records = true},
    {.name = "o_103", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kSpin, .serbest = 2, .in_records = true},
    {.name = "o_104", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_105", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_106", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_107", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_108", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_109", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_110", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_111", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_112", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_113", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_114", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_115", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_116", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_117", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_118", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kMetal, .material = Material::kMetal, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_119", .parent = "ENEMY_SENSOR", .family = Family::kEnemySensor, .role = Role::kSlime, .material = Material::kSlime, .motion = Motion::kFollowPath, .serbest = 0, .slow_divisor = 2.5, .in_records = true},
    {.name = "o_120", .parent = "ENEMY_SENSOR", .family = Family::kEnemySensor, .role = Role::kSlime, .material = Material::kSlime, .motion = Motion::kFollowPath, .serbest = 0, .slow_divisor = 1.9, .in_records = true},
    {.name = "o_121", .parent = "ENEMY_SENSOR", .family = Family::kEnemySensor, .role = Role::kMine, .motion = Motion::kMine, .serbest = 0, .in_records = true},
    {.name = "o_122", .parent = "ENEMY_SENSOR", .family = Family::kEnemySensor, .role = Role::kTimedHazard, .motion = Motion::kFollowPath, .serbest = 0, .lethal = FrameWindow{10, 22}, .in_records = true},
    {.name = "o_123", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_124", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_125", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_126", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_127", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_128", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_129", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_130", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_131", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_132", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_133", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_134", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_135", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_136", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_137", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_138", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_139", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_140", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_141", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    {.name = "o_142", .parent = "ENEMY", .family = Family::kEnemy, .role = Role::kObstacle, .motion = Motion::kFollowPath, .serbest = 0, .in_records = true},
    // Parts of the compound rocks.
    {.name = "o_Kaya1_1", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya1_2", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya2_1", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya2_2", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya10_1", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya10_2", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya10_3", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya10_4", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya10_5", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya10_6", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya10_7", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya10_8", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya10_9", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya10_10", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya10_11", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya10_12", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya11_1", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya11_2", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya11_3", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya11_4", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya11_5", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya11_6", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya11_7", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya11_8", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya11_9", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya11_10", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya11_11", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya11_12", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
    {.name = "o_Kaya11_13", .parent = "o_kaya_genel", .family = Family::kFreeRock, .role = Role::kRockPart, .motion = Motion::kFreeRock, .serbest = 0},
};
// clang-format on

const std::unordered_map<std::string_view, const KindInfo*>& index() {
  // Built by the lambda on the first call and kept until the program ends. The language makes the
  // initialisation of a local static run once even if several threads arrive together. The array
  // it reads is a constant, so a lookup made while other globals are still being initialised
  // already sees the full table.
  static const std::unordered_map<std::string_view, const KindInfo*> map = [] {
    // The keys are views, not copies of the names. That works because the names in the table are
    // string literals, which live as long as the program. A row whose name came from a temporary
    // string would leave a dangling key here.
    std::unordered_map<std::string_view, const KindInfo*> m;
    // `k` has to be a reference: the address stored is that of the row inside `kKinds`. With a
    // copy in the loop, each pointer would refer to a local that is gone after its turn. `emplace`
    // keeps the first entry for a key, so a second row with the same name would be ignored by name
    // lookups and show up only through `all_kinds`. Names must therefore stay unique.
    for (const KindInfo& k : kKinds) m.emplace(k.name, &k);
    // Moving the map out of the lambda does not disturb the stored pointers, since they point into
    // `kKinds` and not into the map.
    return m;
  }();
  // Handed out as a const reference, so callers share the one map and cannot add to it. A new kind
  // is added as a row in the table and becomes findable without any change here.
  return map;
}

}  // namespace

// The strings must match the table letter for letter: each one is the `name` of a head row and the
// `parent` of that family's members. For a member row, `family_head(kind.family)` equals
// `kind.parent`; for `o_100` both are "ENEMY_SENSOR". A head row leaves its own `parent` unset, so
// there the two differ. When a head is renamed, its row, its members' `parent` and this switch
// have to change together.
std::string_view family_head(Family family) {
  // There is no `default` label, so a compiler that checks switches over enums can report a family
  // that was added to `Family` but not here.
  switch (family) {
    // Compound rocks, stars, coins, the hero start and the exit carry this family. They have no
    // head row and no parent, so there is no name to give.
    case Family::kNone:
      return "";
    case Family::kEnemy:
      return "ENEMY";
    // The sensors form a family of their own, not a branch of `ENEMY`. A test for one never covers
    // the other: `o_101` is found under "ENEMY_SENSOR" only, so code that means both has to ask
    // twice.
    case Family::kEnemySensor:
      return "ENEMY_SENSOR";
    // Plain and turbo stations share this head. The family alone does not tell `o_15` from `o_26`;
    // `role` does, as do `catch_sound` (54 against 57) and the glow offsets.
    case Family::kSpaceStation:
      return "SPACE_STATION";
    // Fixed and rotating turn arrows both belong here, `o_11` as well as `o_200`. The boosters
    // have the separate head "DONUSLER2", although they also carry a direction.
    case Family::kDonusler:
      return "DONUSLER";
    case Family::kDonusler2:
      return "DONUSLER2";
    // Written with a small k, while the parts it heads are named with a capital one, as in
    // `o_Kaya1_1`. Lookups compare exact characters, so the spelling has to be kept in both
    // places.
    case Family::kFreeRock:
      return "o_kaya_genel";
  }
  // Reached only when the value is none of the enumerators, for example after a cast from an
  // integer. It gives the same answer as `kNone` and keeps the function from running off its end
  // without a return value.
  return "";
}

// Together with `material_of` this leads from a kind name to a sound name: "o_5_buz" gives `kIce`
// and then "buz", "o_104" gives `kMetal` and then "metal". The views refer to string literals, so
// the caller may keep them.
std::string_view material_name(Material material) {
  switch (material) {
    // Stone is also the default of `KindInfo::material`, so it covers the rows that do not set a
    // material. Besides the rocks these include ring pieces, timed hazards, stations and stars.
    case Material::kStone:
      return "stone";
    // The word is the same as the suffix of the ice twins, such as `o_3_buz`, but the two are not
    // linked in code. The material comes from the row's `material` field, so a new ice kind needs
    // `kIce` there whatever its name ends in.
    case Material::kIce:
      return "buz";
    case Material::kMetal:
      return "metal";
    case Material::kSlime:
      return "slime";
  }
  // A value outside the enum falls back to stone, in line with the default in `KindInfo` and with
  // what `material_of` gives for an unknown name.
  return "stone";
}

// Gives the rows in table order, which matters to a caller that handles them one after another.
// The heads stand first and the parents named in the table are all heads, so a single pass meets
// every parent before its members. Twins have no such order: `o_3` names `o_3_buz`, which comes
// later, so resolving a twin takes a lookup by name.
std::span<const KindInfo> all_kinds() {
  // The array converts to a span that takes its length from the array type, so a new row needs no
  // count to be updated. The span owns nothing, and it stays valid because the array lives as long
  // as the program.
  return kKinds;
}

// The match is exact and case-sensitive: "o_Kaya1_1" is found and "o_kaya1_1" is not. `name` is
// only read during the call, so a view of a temporary string will do. The returned pointer refers
// to the table row itself and stays valid, and two lookups of the same name give the same pointer,
// so kinds can be compared by address.
const KindInfo* find_kind(std::string_view name) {
  // Bound by reference; a plain `auto` would copy the whole map on each lookup.
  const auto& map = index();
  // `find` leaves the map unchanged when the name is missing. The `[]` operator would insert an
  // empty entry for it, and for that reason does not compile on a const map. Hashing and
  // comparison use the characters of the view, not its address.
  auto it = map.find(name);
  // A null result is the normal answer for an unknown name, not an error. Callers must test for it
  // before using the row, as `is_member` and `material_of` do.
  return it == map.end() ? nullptr : it->second;
}

// Compares the `family` field of the row, not its `parent`. That is how a head counts as a member
// of its own family: the row "ENEMY" has no parent but carries `kEnemy`. The test is for that
// exact family, so "o_100" is a member of `kEnemySensor` and not of `kEnemy`.
bool is_member(std::string_view name, Family family) {
  const KindInfo* kind = find_kind(name);
  // The null test has to come first, because `kind->family` is read only when it passes. The
  // `kNone` test stops kinds without a family from counting as a group: "o_19" and "o_30" both
  // carry `kNone`, yet asking whether either is a member of `kNone` gives false.
  return kind && family != Family::kNone && kind->family == family;
}

// The answer alone does not show whether the name exists, since an unknown name and a stone kind
// give the same value. A caller that needs to know has to use `find_kind`.
Material material_of(std::string_view name) {
  const KindInfo* kind = find_kind(name);
  // Only a missing row needs the fallback here. A row that sets no material already holds stone
  // through the field's default.
  return kind ? kind->material : Material::kStone;
}

// Takes a reference, so a caller that starts from a name has to deal with the null from
// `find_kind` first. The result falls into one of three cases: nothing, one fixed direction, or a
// choice between two by frame.
std::optional<double> steering_direction(const KindInfo& kind, double frame) {
  // Tests whether a direction is present, not whether it is non-zero. `o_12` has direction 0,
  // which is up, and must still steer; a check on the number would treat it like a rock that has
  // none.
  if (!kind.direction) return std::nullopt;
  // Arrows with one direction, stations and boosters leave here, and `frame` plays no part for
  // them. Only `o_200` and `o_201` set a second direction and go on.
  if (!kind.second_direction) return kind.direction;
  // Rounding down keeps the direction in step with the picture: at 10.7 frame 10 is still shown,
  // so the value becomes 10. NaN and infinities count as frame 0 and so give the first direction.
  // Without that check NaN would fail the comparison below and pick the second one.
  double shown = std::isfinite(frame) ? std::floor(frame) : 0;
  // The limit belongs to the first direction. For `o_200`, frames 10 and 10.9 give 270, and 11
  // gives 90; for `o_201` the same frames give 0 and 180. The frame is not wrapped to the length
  // of the animation: a negative one gives the first direction, and anything from 11 up gives the
  // second.
  return shown <= kRotatingArrowLastFirstFrame ? kind.direction : kind.second_direction;
}

}  // namespace game
