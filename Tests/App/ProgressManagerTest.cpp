/*
 * Checks that a bar given back to the pool leaves its parent, and that the next request reuses it
 * at the new size.
 */
#include "App/ProgressManager.h"

#include <gtest/gtest.h>

#include "UIKit/D_ProgressEx.h"

TEST(ProgressManager, HandsAReturnedBarOutOnceAndResized) {
    ProgressManager* pool = ProgressManager::Instance();
    const auto unit = engine::makeRef<engine::Node>();
    D_ProgressEx* bar = pool->CreateEx(60, 8);
    unit->addChild(bar);

    pool->DestoryEx(bar);
    pool->DestoryEx(bar);
    pool->DestoryEx(nullptr);
    EXPECT_EQ(unit->getChildCount(), 0);

    ASSERT_EQ(pool->CreateEx(90, 12), bar);
    EXPECT_EQ(bar->getContentSize().width, 90);
    // Had the repeated return stored the bar twice, this request would get the same pointer again.
    EXPECT_NE(pool->CreateEx(90, 12), bar);
}
