/*
 * Runs text scripts through parse_input_script, then hands parsed events to an InputScript that
 * gives them out by frame number. A script line holds a frame, an event kind and that kind's
 * arguments; a bad line yields an error and no events.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/input.h"

using engine::InputEvent;

TEST(InputScript, ParsesEveryEventKind) {
  std::istringstream in(
      "# a comment\n"
      "0 down 10 20   # trailing comment\n"
      "3 move 11.5 21\n"
      "4 up\n"
      "5 rdown 1 2\n"
      "5 rup\n"
      "6 wheel -2\n"
      "7 key Left Shift down\n"
      "8 key Backspace up\n"
      "9 text Sector #12 | done\n"
      "\n");
  auto r = engine::parse_input_script(in);
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.events.size(), 9u);
  EXPECT_EQ(r.events[0].event.type, InputEvent::Type::Down);
  EXPECT_EQ(r.events[1].event.x, 11.5);
  EXPECT_EQ(r.events[5].event.steps, -2);
  // The last word of a key line is the direction and all before it is the name, so a name may hold
  // spaces.
  EXPECT_EQ(r.events[6].event.text, "Left Shift");
  EXPECT_EQ(r.events[6].event.type, InputEvent::Type::KeyDown);
  EXPECT_EQ(r.events[7].event.type, InputEvent::Type::KeyUp);
  EXPECT_EQ(r.events[8].event.text, "Sector #12 | done");  // '#' is kept in answers
}

TEST(InputScript, RejectsBadLinesNamingTheLine) {
  const char* bad[] = {"x down 1 2",   "1 down 1", "1 fly",      "1 key E sideways",
                       "1 wheel lots", "-1 up",    "5 up\n4 up", "1 up now"};
  for (const char* text : bad) {
    std::istringstream in(text);
    auto r = engine::parse_input_script(in);
    EXPECT_NE(r.error, "") << text;
    EXPECT_NE(r.error.find("line"), std::string::npos) << text;
    // One bad line costs the whole script: with frames 5 then 4 the first line is good, yet it is
    // dropped too, since frames may not run backwards.
    EXPECT_TRUE(r.events.empty()) << text;
  }
}

TEST(InputScript, HandsOutEventsFrameByFrameInFileOrder) {
  std::istringstream in("2 down 1 1\n2 move 2 2\n5 up\n");
  engine::InputScript s(engine::parse_input_script(in).events);
  EXPECT_TRUE(s.take(0).empty());
  EXPECT_TRUE(s.take(1).empty());
  auto f2 = s.take(2);
  ASSERT_EQ(f2.size(), 2u);
  EXPECT_EQ(f2[1].type, InputEvent::Type::Move);
  EXPECT_EQ(s.take(5).size(), 1u);
  EXPECT_TRUE(s.take(6).empty());
}
