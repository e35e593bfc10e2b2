#include "bench/zv_GraphView.h"

#include <gtest/gtest.h>

TEST(GraphView, RequestsARepaintWhenAsked)
{
    zv_GraphView view;
    view.resize(400, 300);
    view.setNeedsDisplay();
    EXPECT_FALSE(view.grab().isNull());
}
