/*
 * Follows one advert from a load that takes three polls, through its single showing, to its
 * dismissal.
 */
#include "platform/adverts.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalAdverts, ReadyAfterTheLoadShownOnceUntilDismissed) {
  platform::LocalAdverts ads(3);
  EXPECT_FALSE(ads.show()) << "nothing loaded";
  ads.load_interstitial();
  ads.poll();
  ads.poll();
  EXPECT_FALSE(ads.ready());
  ads.load_interstitial();  // asking again does not restart the load
  // This is the third poll; a restarted load would still need two more.
  ads.poll();
  ASSERT_TRUE(ads.ready());
  ASSERT_TRUE(ads.show());
  EXPECT_TRUE(ads.showing());
  EXPECT_FALSE(ads.ready()) << "a shown advert is used up";
  EXPECT_FALSE(ads.show());
  ads.dismiss();
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(ads.shown(), 1);
}

}  // namespace
