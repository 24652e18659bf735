/*
 * Checks the text form of a sector's objects, in which '#' separates records and '|' separates
 * fields. The tests go from the small steps, splitting text and converting numbers, to reading and
 * writing whole records, and end with the rule that turns a rock into its ice kind. Two promises
 * run through them: text in the writer's own form survives reading and writing unchanged, and
 * malformed input gives zeros or unset fields instead of an error.
 */
#include "game/sector/level_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace game {
namespace {

using Pieces = std::vector<std::string>;

// The result has one empty piece more than a plain split: "a#b" gives "a", "b" and "", and even
// empty text gives two pieces. Code that counts pieces must allow for the extra one. Only the
// given delimiter splits; the other one stays in the text.
TEST(Explode, KeepsEmptyPiecesAndAddsOneMore) {
  struct Case {
    char delim;
    std::string text;
    Pieces want;
  };
  const Case cases[] = {
      {'#', "a#b", {"a", "b", ""}},
      {'#', "", {"", ""}},
      {'|', "o_20|1|2", {"o_20", "1", "2", ""}},
      {'#', "#a", {"", "a", ""}},
      {'#', "a##b", {"a", "", "b", ""}},
      {'#', "a#", {"a", "", ""}},
      {'|', "a#b", {"a#b", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(explode(c.delim, c.text), c.want) << c.text;
}

// Whether a value is whole is decided before rounding: 320 is written bare, but 319.999 and
// 320.0000001 become "320.00". Negative zero loses its sign, and NaN and the infinities are
// written as "0", so no such word gets into a record.
TEST(RecordNumber, FormatsWholeValuesBareAndOthersWithTwoDecimals) {
  struct Case {
    double value;
    const char* want;
  };
  const Case cases[] = {
      {704, "704"},
      {0, "0"},
      {-0.0, "0"},
      {-11, "-11"},
      {1137.19, "1137.19"},
      {0.57, "0.57"},
      {2.5, "2.50"},
      {-7.09, "-7.09"},
      {319.999, "320.00"},
      {320.0000001, "320.00"},
      {5760, "5760"},
      {1e15, "1000000000000000"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
      {-std::numeric_limits<double>::infinity(), "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_record_number(c.value), c.want) << c.value;
}

// The whole text must be one decimal number, apart from spaces around it: "12abc" is 0, not 12. A
// value too large for a double, such as "1e999", also reads as 0 and not as infinity.
TEST(RecordNumber, ReadsAnyDecimalAndEverythingElseAsZero) {
  struct Case {
    const char* text;
    double want;
  };
  const Case cases[] = {
      {"704", 704},
      {"-11", -11},
      {"320.00", 320},
      {" 1.5 ", 1.5},
      {"+2", 2},
      {"1e3", 1000},
      {".5", 0.5},
      {"", 0},
      {" ", 0},
      {"abc", 0},
      {"12abc", 0},
      {"1,5", 0},
      {"nan", 0},
      {"inf", 0},
      {"-inf", 0},
      {"1e999", 0},
      {"--1", 0},
      {"0x10", 0},
      // Whole numbers are read on a shorter way, up to 15 digits; longer ones as decimals.
      {"007", 7},
      {"-", 0},
      {"-0", 0},
      {"1-2", 0},
      {"999999999999999", 999999999999999.0},
      {"1234567890123456", 1234567890123456.0},
      {"-1234567890123456789", -1234567890123456789.0},
  };
  // The comparison is exact. It treats -0.0 and 0 as equal, so the "-0" case does not fix the sign
  // of the result.
  for (const Case& c : cases) EXPECT_EQ(parse_record_number(c.text), c.want) << c.text;
}

// A sector as the level table writes it, a station snapshot (single spaces in the editor
// fields, the seconds left) and an old record without the animation frame.
const char* const kMixedRecord =
    "o_20|320|900|0|0||0|2|2|0|320|900|32|32|0|0|30|0#"
    "o_5|512|256|0|0|24|0.25|2|2|32.80|512|256|32|32|0|0|30|1#"
    "o_15|1137.19|-64|0.57|-0.33|0|0|2|2|0|1137.19|-64| | | | |17.50|3#"
    "o_4|64|128|0|0|3|0.50|5|2|0|64|128|0|0|0|0|30";

// The sample is already in the writer's form ("32.80", "0.50", single spaces), which is why the
// text can come back identical. The last record must keep its 17 fields: a frame added on reading
// or writing would change the text.
TEST(LevelRecord, WriteReadWriteGivesTheSameText) {
  std::vector<ObjectRecord> first = read_level_record(kMixedRecord);
  ASSERT_EQ(first.size(), 4u);
  std::string text = write_level_record(first);
  EXPECT_EQ(text, kMixedRecord);
  std::vector<ObjectRecord> second = read_level_record(text);
  EXPECT_EQ(second, first);
  EXPECT_EQ(write_level_record(second), text);
}

TEST(LevelRecord, ReadsEveryField) {
  std::vector<ObjectRecord> records = read_level_record(kMixedRecord);
  ASSERT_EQ(records.size(), 4u);

  const ObjectRecord& ice = records[1];
  EXPECT_EQ(ice.kind, "o_5");
  EXPECT_EQ(ice.field_count, 18);
  EXPECT_EQ(ice.x, 512);
  EXPECT_EQ(ice.y, 256);
  EXPECT_EQ(ice.path, "24");
  EXPECT_EQ(ice.pos, 0.25);
  EXPECT_EQ(ice.path_hiz, 2);
  EXPECT_EQ(ice.rotasyon_hiz, 2);
  EXPECT_DOUBLE_EQ(ice.rotation, 32.8);
  EXPECT_EQ(ice.phone_x, 32);
  // This field holds a 0, while the snapshot's single spaces read as unset. The two must stay
  // apart so that the writer can give back "0" or a space.
  EXPECT_EQ(ice.view_y, 0);
  EXPECT_EQ(ice.time, 30);
  EXPECT_EQ(ice.frame, 1);

  const ObjectRecord& snap = records[2];
  EXPECT_DOUBLE_EQ(snap.x, 1137.19);
  EXPECT_EQ(snap.y, -64);
  EXPECT_DOUBLE_EQ(snap.vx, 0.57);
  EXPECT_DOUBLE_EQ(snap.vy, -0.33);
  EXPECT_EQ(snap.entity_path(), "");  // "0" is stored as no path
  EXPECT_FALSE(snap.phone_x || snap.phone_y || snap.view_x || snap.view_y);
  EXPECT_EQ(snap.time, 17.5);

  const ObjectRecord& old = records[3];
  EXPECT_EQ(old.field_count, 17);
  EXPECT_FALSE(old.frame.has_value());
  EXPECT_EQ(old.entity_path(), "3");
}

// A short record is still a record and reports how many fields it had. Empty pieces between,
// before or after '#' produce none, so a trailing '#' does no harm.
TEST(LevelRecord, SplitsOnlyAtHashAndSkipsEmptyPieces) {
  EXPECT_TRUE(read_level_record("").empty());
  EXPECT_TRUE(read_level_record("#").empty());

  auto one = read_level_record("o_20|1|2");
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].field_count, 3);

  auto kinds = [](const std::vector<ObjectRecord>& rs) {
    std::vector<std::string> out;
    for (const auto& r : rs) out.push_back(r.kind);
    return out;
  };
  EXPECT_EQ(kinds(read_level_record("#o_3|1##o_4|2#")), (std::vector<std::string>{"o_3", "o_4"}));
  EXPECT_EQ(write_level_record({}), "");
}

TEST(LevelRecord, WritesSnapshotSpacesAndRoundsAHairFromWhole) {
  ObjectRecord r;
  r.kind = "o_19";
  r.x = 319.999;
  r.y = 640;
  r.path = "7";
  r.pos = 0.5;
  r.path_hiz = 5;
  r.rotasyon_hiz = 0.5;
  r.body_x = 320.004;
  r.body_y = 700;
  r.time = 42;
  r.frame = 3.25;
  EXPECT_EQ(write_object_record(r),
            "o_19|320.00|640|0|0|7|0.50|5|0.50|0|320.00|700| | | | |42|3.25");
  // Writing rounds for good: x was 319.999 and comes back as exactly 320, which a second write
  // would put down as "320" instead of "320.00".
  ObjectRecord back = read_object_record(write_object_record(r));
  EXPECT_EQ(back.x, 320);
  EXPECT_EQ(back.field_count, 18);
}

// Three things must hold together: a kind from o_3 to o_8, 18 fields, and a frame of exactly 1, so
// 1.5 leaves the rock as it is. A kind that is already ice stays ice whatever its frame.
TEST(IceRule, OnlyCompleteRockRecordsWithFrameOneBecomeIce) {
  struct Case {
    const char* record;
    const char* kind;
  };
  const Case cases[] = {
      {"o_5|0|0|0|0||0|2|2|0|0|0|0|0|0|0|30|1", "o_5_buz"},
      {"o_3|0|0|0|0||0|2|2|0|0|0|0|0|0|0|30|1.00", "o_3_buz"},
      {"o_8|0|0|0|0||0|2|2|0|0|0|0|0|0|0|30|1", "o_8_buz"},
      {"o_5|0|0|0|0||0|2|2|0|0|0|0|0|0|0|30|0", "o_5"},
      {"o_4|0|0|0|0||0|2|2|0|0|0|0|0|0|0|30|1.5", "o_4"},
      {"o_4|0|0|0|0||0|2|2|0|0|0|0|0|0|0|30", "o_4"},  // 17 fields: never ice
      {"o_4|0|0|0|0||0|2|2|0|0|0|0|0|0|0|1", "o_4"},   // field 17 is the time, not the frame
      {"o_9|0|0|0|0||0|2|2|0|0|0|0|0|0|0|30|1", "o_9"},
      {"o_30|0|0|0|0||0|2|2|0|0|0|0|0|0|0|30|1", "o_30"},
      {"o_5_buz|0|0|0|0||0|2|2|0|0|0|0|0|0|0|30|1", "o_5_buz"},
      {"o_5_buz|0|0|0|0||0|2|2|0|0|0|0|0|0|0|30|0", "o_5_buz"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(created_kind(read_object_record(c.record)), c.kind) << c.record;
}

TEST(LevelRecord, MalformedRecordsReadAsZerosAndNeverFail) {
  ObjectRecord bare = read_object_record("o_3");
  EXPECT_EQ(bare.kind, "o_3");
  EXPECT_EQ(bare.field_count, 1);
  EXPECT_EQ(bare.x, 0);
  EXPECT_EQ(bare.time, 0);
  EXPECT_FALSE(bare.frame.has_value());
  EXPECT_EQ(created_kind(bare), "o_3");

  // Unreadable numbers become 0 without shifting the fields after them, so the 1 in field 18 still
  // makes this ice. The empty phone and view fields count as unset and are written back as spaces.
  ObjectRecord junk = read_object_record("o_6|x|1e999|nan|inf||?|||||||||||1");
  EXPECT_EQ(junk.x, 0);
  EXPECT_EQ(junk.y, 0);
  EXPECT_EQ(junk.vx, 0);
  EXPECT_EQ(junk.vy, 0);
  EXPECT_EQ(junk.pos, 0);
  EXPECT_EQ(created_kind(junk), "o_6_buz");
  EXPECT_EQ(write_object_record(junk), "o_6|0|0|0|0||0|0|0|0|0|0| | | | |0|1");

  // Far more fields than a record has: the first 18 count, the rest are ignored.
  std::string wide = "o_7|1|2|0|0||0|2|2|0|1|2|0|0|0|0|30|1";
  for (int i = 0; i < 5000; ++i) wide += "|9";
  ObjectRecord w = read_object_record(wide);
  // field_count reports all that were in the text, 18 + 5000, though only 18 are kept and written.
  EXPECT_EQ(w.field_count, 5018);
  EXPECT_EQ(w.frame, 1);
  EXPECT_EQ(write_object_record(w), "o_7|1|2|0|0||0|2|2|0|1|2|0|0|0|0|30|1");

  // The leading '|' leaves an empty kind, and the other fields keep their places.
  ObjectRecord nameless = read_object_record("|64|128");
  EXPECT_EQ(nameless.kind, "");
  EXPECT_EQ(nameless.y, 128);
}

// The '#' goes only between records, as the writer puts it, so the text can be compared whole.
// Each x is the record's index, which shows a lost or swapped record.
TEST(LevelRecord, ReadsAHugeRecordInOrder) {
  std::string text;
  const int count = 20000;
  for (int i = 0; i < count; ++i) {
    if (i) text += '#';
    text += "o_19|" + std::to_string(i) + "|0|0|0||0|2|2|0|0|0|0|0|0|0|240|0";
  }
  auto records = read_level_record(text);
  ASSERT_EQ(records.size(), static_cast<std::size_t>(count));
  EXPECT_EQ(records.front().x, 0);
  EXPECT_EQ(records.back().x, count - 1);
  EXPECT_EQ(write_level_record(records), text);
}

}  // namespace
}  // namespace game
