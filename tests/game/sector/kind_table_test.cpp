/*
 * Pins the table of object kinds against expectations written out by hand, so that a changed row
 * shows up as a failed case. Each test looks rows up by name through find_kind, which gives a null
 * pointer for an unknown name, or walks the whole table with all_kinds. Where a row names other
 * rows (its parent, its twin, its parts), the test looks those names up in turn, so a link that
 * leads nowhere fails too. The tests only read the table and do not depend on each other's order.
 */
#include "game/sector/objects/kind_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

// Fills the number with zeros to three digits: 41 gives "o_041". The count 3 - s.size() is
// unsigned, so n must have at most three characters; a longer number would wrap to a huge length.
std::string padded(int n) {
  std::string s = std::to_string(n);
  return "o_" + std::string(3 - s.size(), '0') + s;
}

// Every kind a level record or a station snapshot may name.
std::set<std::string> record_kinds() {
  std::set<std::string> out;
  for (int n = 1; n <= 30; ++n) out.insert("o_" + std::to_string(n));
  for (int n = 3; n <= 8; ++n) out.insert("o_" + std::to_string(n) + "_buz");
  // From 31 to 82 the names carry a leading zero, while 1 to 30 are written bare. The two
  // spellings are not interchangeable: "o_31" is expected to be unknown.
  for (int n : {31, 32, 81, 82}) out.insert(padded(n));
  for (int n = 41; n <= 52; ++n) out.insert(padded(n));
  for (int n = 61; n <= 73; ++n) out.insert(padded(n));
  for (int n = 100; n <= 142; ++n) out.insert("o_" + std::to_string(n));
  out.insert("o_200");
  out.insert("o_201");
  return out;
}

// Checks both directions: each wanted name has a row marked in_records, and no other row carries
// the mark. A new kind that records may name therefore needs both its row and an entry in
// record_kinds.
TEST(KindTable, HoldsExactlyTheKindsRecordsMayName) {
  std::set<std::string> want = record_kinds();
  for (const std::string& name : want) {
    const KindInfo* kind = find_kind(name);
    ASSERT_NE(kind, nullptr) << name;
    EXPECT_TRUE(kind->in_records) << name;
  }
  std::set<std::string> marked;
  std::set<std::string> names;
  for (const KindInfo& k : all_kinds()) {
    // insert reports false in second when the name is already in the set, which catches two rows
    // with one name.
    EXPECT_TRUE(names.insert(std::string(k.name)).second) << "twice: " << k.name;
    if (k.in_records) marked.insert(std::string(k.name));
  }
  EXPECT_EQ(marked, want);
}

// Lookup is exact: letter case, a trailing space and the leading zero all count, and the ice
// suffix exists only where a row has it. An unknown name still gets kStone as its material, so
// that answer does not prove the kind exists; only find_kind tells.
TEST(KindTable, UnknownNamesAreReportedAsUnknown) {
  for (const char* name : {"", "o_0", "o_31", "o_143", "o_9_buz", "O_3", "o_3 ", "enemy"}) {
    EXPECT_EQ(find_kind(name), nullptr) << name;
    EXPECT_FALSE(is_member(name, Family::kEnemy)) << name;
    EXPECT_EQ(material_of(name), Material::kStone) << name;
  }
}

TEST(KindTable, FamiliesMaterialsAndMotion) {
  struct Case {
    const char* name;
    Family family;
    Material material;
    Motion motion;
    int serbest;
  };
  const Case cases[] = {
      {"o_3", Family::kEnemy, Material::kStone, Motion::kFollowPath, 0},
      {"o_8_buz", Family::kEnemy, Material::kIce, Motion::kFollowPath, 0},
      {"o_052", Family::kEnemy, Material::kStone, Motion::kSpin, 2},
      {"o_081", Family::kEnemy, Material::kStone, Motion::kSpin, 2},
      {"o_103", Family::kEnemy, Material::kMetal, Motion::kSpin, 2},
      {"o_118", Family::kEnemy, Material::kMetal, Motion::kFollowPath, 0},
      {"o_123", Family::kEnemy, Material::kStone, Motion::kFollowPath, 0},
      {"o_142", Family::kEnemy, Material::kStone, Motion::kFollowPath, 0},
      {"o_100", Family::kEnemySensor, Material::kStone, Motion::kFollowPath, 0},
      {"o_120", Family::kEnemySensor, Material::kSlime, Motion::kFollowPath, 0},
      {"o_121", Family::kEnemySensor, Material::kStone, Motion::kMine, 0},
      {"o_18", Family::kSpaceStation, Material::kStone, Motion::kNone, 0},
      {"o_29", Family::kSpaceStation, Material::kStone, Motion::kNone, 0},
      {"o_201", Family::kDonusler, Material::kStone, Motion::kNone, 0},
      {"o_24", Family::kDonusler2, Material::kStone, Motion::kNone, 0},
      {"o_19", Family::kNone, Material::kStone, Motion::kCollectible, 0},
      {"o_30", Family::kNone, Material::kStone, Motion::kCollectible, 0},
      {"o_20", Family::kNone, Material::kStone, Motion::kNone, -1},
      {"o_9", Family::kNone, Material::kStone, Motion::kBreaksUp, -1},
      {"o_Kaya10_12", Family::kFreeRock, Material::kStone, Motion::kFreeRock, 0},
  };
  for (const Case& c : cases) {
    const KindInfo* k = find_kind(c.name);
    ASSERT_NE(k, nullptr) << c.name;
    EXPECT_EQ(k->family, c.family) << c.name;
    // The parent is stored in the row as well as following from the family, so the two must agree,
    // also for kNone.
    EXPECT_EQ(k->parent, family_head(c.family)) << c.name;
    EXPECT_EQ(k->material, c.material) << c.name;
    EXPECT_EQ(material_of(c.name), c.material) << c.name;
    EXPECT_EQ(k->motion, c.motion) << c.name;
    EXPECT_EQ(k->serbest, c.serbest) << c.name;
    if (c.family != Family::kNone) {
      EXPECT_TRUE(is_member(c.name, c.family)) << c.name;
    }
  }
  EXPECT_EQ(material_name(material_of("o_5_buz")), "buz");
  EXPECT_EQ(material_name(material_of("o_110")), "metal");
}

// A parent leads to its head in one step, never through a middle row, and the head counts as a
// member of its own family. Rows with an empty parent have nothing to follow.
TEST(KindTable, EveryParentIsAHeadOfItsOwnFamily) {
  for (const KindInfo& k : all_kinds()) {
    if (k.parent.empty()) continue;
    const KindInfo* head = find_kind(k.parent);
    ASSERT_NE(head, nullptr) << k.name;
    EXPECT_EQ(head->role, Role::kFamilyHead) << k.name;
    EXPECT_EQ(head->family, k.family) << k.name;
    EXPECT_TRUE(is_member(head->name, k.family)) << k.name;
  }
}

TEST(KindTable, DirectionsGivenToTheHero) {
  struct Case {
    const char* name;
    double frame;
    double direction;
  };
  const Case cases[] = {
      {"o_15", 0, 90},
      {"o_26", 0, 90},
      {"o_16", 0, 180},
      {"o_27", 0, 180},
      {"o_17", 0, 0},
      {"o_28", 0, 0},
      {"o_18", 0, 270},
      {"o_29", 0, 270},
      {"o_11", 0, 90},
      {"o_23", 0, 90},
      {"o_14", 0, 180},
      {"o_25", 0, 180},
      {"o_12", 0, 0},
      {"o_22", 0, 0},
      {"o_13", 0, 270},
      {"o_24", 0, 270},
      // Rotating arrows: the first direction up to the frame shown as 10.
      {"o_200", 0, 270},
      {"o_200", 10, 270},
      {"o_200", 10.8, 270},
      {"o_200", 11, 90},
      {"o_201", 10, 0},
      {"o_201", 11, 180},
      {"o_201", 21, 180},
  };
  for (const Case& c : cases) {
    // The lookup is dereferenced at once, so a name added to the cases must have a row. The
    // frame's fraction does not count: 10.8 still gives o_200 its first direction, 270, and 11
    // gives 90.
    EXPECT_EQ(steering_direction(*find_kind(c.name), c.frame), c.direction)
        << c.name << " at " << c.frame;
  }
  // 0 is a real direction, the one o_17 gives, so a kind that does not steer answers with nullopt
  // instead of a number.
  EXPECT_EQ(steering_direction(*find_kind("o_3"), 0), std::nullopt);
  // o_17 and o_28 give the same direction but have different sounds, so neither row can stand in
  // for the other.
  EXPECT_EQ(find_kind("o_17")->catch_sound, 54);
  EXPECT_EQ(find_kind("o_28")->catch_sound, 57);
  EXPECT_EQ(find_kind("o_29")->glow_dx, -50);
  EXPECT_EQ(find_kind("o_27")->glow_dy, 50);
}

// Frames count from 1 within each group, so o_041 shows 1 and o_061 starts again at 1. The pair
// o_081 and o_082 runs backwards, 2 then 1, so the frame cannot be worked out from the number
// alone.
TEST(KindTable, RingPiecesShowTheirPlace) {
  std::vector<int> frames;
  for (int n = 41; n <= 52; ++n) frames.push_back(find_kind(padded(n))->fixed_frame);
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(find_kind("o_061")->fixed_frame, 1);
  EXPECT_EQ(find_kind("o_073")->fixed_frame, 13);
  EXPECT_EQ(find_kind("o_031")->fixed_frame, 1);
  EXPECT_EQ(find_kind("o_032")->fixed_frame, 2);
  EXPECT_EQ(find_kind("o_081")->fixed_frame, 2);
  EXPECT_EQ(find_kind("o_082")->fixed_frame, 1);
}

// The twin link must lead from rock to ice and back to the same rock. The divisors are listed from
// o_3 on, so n - 3 is the index: o_5 reads divisors[2], which is 10.
TEST(KindTable, RocksAndIceAreTwins) {
  const double divisors[] = {3, 5, 10, 3, 3, 3};
  for (int n = 3; n <= 8; ++n) {
    std::string rock = "o_" + std::to_string(n);
    const KindInfo* r = find_kind(rock);
    const KindInfo* ice = find_kind(r->twin);
    ASSERT_NE(ice, nullptr) << rock;
    EXPECT_EQ(ice->twin, rock);
    EXPECT_EQ(ice->fixed_frame, 1);
    EXPECT_EQ(ice->slow_divisor, divisors[n - 3]) << rock;
    EXPECT_EQ(r->fake3d, n == 5);
  }
}

// Part names are the prefix followed by 1 up to part_count. The name one past the count must be
// unknown, so the count can neither fall short of the rows nor run past them: o_9 has parts 1 to
// 12 and no 13.
TEST(KindTable, CompoundRocksNameTheirParts) {
  struct Case {
    const char* name;
    int parts;
    int after;
  };
  for (const Case& c :
       {Case{"o_1", 2, 0}, Case{"o_2", 2, 1}, Case{"o_9", 12, 2}, Case{"o_10", 13, 1}}) {
    const KindInfo* k = find_kind(c.name);
    EXPECT_EQ(k->part_count, c.parts) << c.name;
    EXPECT_EQ(k->parts_after_frames, c.after) << c.name;
    for (int i = 1; i <= c.parts; ++i) {
      std::string part = std::string(k->part_prefix) + std::to_string(i);
      EXPECT_TRUE(is_member(part, Family::kFreeRock)) << part;
    }
    EXPECT_EQ(find_kind(std::string(k->part_prefix) + std::to_string(c.parts + 1)), nullptr);
  }
  // A stored 0 differs from no value: o_1 sets the speed of its parts to 0, while o_2 leaves it
  // unset.
  EXPECT_EQ(find_kind("o_1")->part_rotasyon_hiz, 0);
  EXPECT_FALSE(find_kind("o_2")->part_rotasyon_hiz.has_value());
}

// Both ends of a window belong to it. For o_101, frames 5 and 13 are lethal, 4 and 14 are not.
TEST(KindTable, HazardWindows) {
  struct Case {
    const char* name;
    int first, last;
  };
  for (const Case& c : {Case{"o_100", 21, 27}, Case{"o_101", 5, 13}, Case{"o_102", 17, 26},
                        Case{"o_122", 10, 22}}) {
    const KindInfo* k = find_kind(c.name);
    ASSERT_TRUE(k->lethal.has_value()) << c.name;
    EXPECT_FALSE(k->lethal->contains(c.first - 1)) << c.name;
    EXPECT_TRUE(k->lethal->contains(c.first)) << c.name;
    EXPECT_TRUE(k->lethal->contains(c.last)) << c.name;
    EXPECT_FALSE(k->lethal->contains(c.last + 1)) << c.name;
  }
  // Slowing and the lethal window are separate: o_102 has both, o_119 slows without a window.
  EXPECT_EQ(find_kind("o_102")->slow_divisor, 1.4);
  EXPECT_EQ(find_kind("o_119")->slow_divisor, 2.5);
  EXPECT_EQ(find_kind("o_120")->slow_divisor, 1.9);
  EXPECT_FALSE(find_kind("o_119")->lethal.has_value());
}

}  // namespace
}  // namespace game
