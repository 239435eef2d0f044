#include <gtest/gtest.h>

#include "Engine/Object.h"
#include "Scene/Nodes/INode.h"

namespace {

// A reload clears the map before the records that its nodes showed, which then must not reach back to them.
TEST(NodeData, ARecordForgetsTheNodeThatShowedItWhenTheNodeGoesFirst) {
    NodeData record;
    auto node = engine::Ref<INode>::adopt(new INode);
    node->SetData(&record);
    EXPECT_EQ(record.node, node.get());
    node = nullptr;
    EXPECT_EQ(record.node, nullptr);
}

TEST(NodeData, ANodeThatShowsAnotherRecordLeavesTheFirstAlone) {
    NodeData first;
    NodeData second;
    auto node = engine::Ref<INode>::adopt(new INode);
    node->SetData(&first);
    auto other = engine::Ref<INode>::adopt(new INode);
    other->SetData(&first);
    node->SetData(&second);
    node = nullptr;
    EXPECT_EQ(first.node, other.get());
    EXPECT_EQ(second.node, nullptr);
}

}  // namespace
