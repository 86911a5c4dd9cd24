/*
 * A timer on the test clock ticks only while enabled, first a full interval after it is enabled.
 * Enabling it again while it is on keeps the running interval, and a handler can stop its own
 * timer.
 */
#include <gtest/gtest.h>

#include "platform/Timer.h"
#include "support/TestApp.h"

namespace {

TEST(Timer, TicksAFullIntervalAfterBeingEnabled) {
  TestApp t;
  platform::Timer timer(t.app(), 1000);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  t.app().AdvanceClock(5000);
  EXPECT_EQ(ticks, 0) << "a disabled timer never ticks";
  t.app().AdvanceClock(300);
  timer.SetEnabled(true);
  t.app().AdvanceClock(999);
  EXPECT_EQ(ticks, 0);
  t.app().AdvanceClock(1);
  EXPECT_EQ(ticks, 1);
  // Enabled at 5300, so ticks fall at 6300, 7300, 8300 and 9300, with the clock at 9800.
  t.app().AdvanceClock(3500);
  EXPECT_EQ(ticks, 4);
  timer.SetEnabled(true);  // already enabled: the running interval goes on
  t.app().AdvanceClock(500);
  EXPECT_EQ(ticks, 5);
  timer.SetEnabled(false);
  timer.SetEnabled(true);
  t.app().AdvanceClock(999);
  EXPECT_EQ(ticks, 5);
  timer.SetInterval(200);  // a new interval starts afresh
  t.app().AdvanceClock(199);
  EXPECT_EQ(ticks, 5);
  // SetInterval came at 11299, so this tick falls at 11499.
  t.app().AdvanceClock(1);
  EXPECT_EQ(ticks, 6);
}

TEST(Timer, HandlerThatDisablesItsTimerStopsTheTicks) {
  TestApp t;
  platform::Timer timer(t.app(), 100, true);
  int ticks = 0;
  timer.OnTimer = [&] {
    if (++ticks == 3) timer.SetEnabled(false);
  };
  // At one tick per 100, 10000 would give 100 ticks without the stop.
  t.app().AdvanceClock(10000);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
