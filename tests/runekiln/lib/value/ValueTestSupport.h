// Helpers shared by the value tests: the owning value holder and a fixture
// that checks every test gives back all the nodes and elements it took.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/TxString.h"
#include "runekiln/lib/app/HeadlessRuntime.h"
#include "runekiln/lib/script/ScriptAccess.h"
#include "runekiln/lib/value/GMLValue.h"
#include "runekiln/lib/value/RuntimePools.h"
#include "runekiln/lib/value/ValueArray.h"
#include "runekiln/lib/value/ValueNode.h"

namespace gml::test {

// A value destroyed at the end of its scope, like a compiled local.
using Val = script::Value;

inline std::string Text(const GMLValue* value)
{
    const TxString* text = value_text(value);
    return text ? std::string(text->Data(), text->Length()) : std::string("<not a string>");
}

inline ValueNode* Node(const GMLValue* value) { return value->payload.node; }
inline int32_t Count(const GMLValue* value) { return value->payload.node->count; }
inline uint32_t Size(const GMLValue* value) { return value->payload.node->payload.array->Size(); }
inline GMLValue* At(const GMLValue* value, uint32_t i) { return value->payload.node->payload.array->elements[i]; }

class ValueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime_.Start({}));
        nodesBefore_ = node_pool()->Used();
        elementsBefore_ = element_pool()->Used();
    }
    void TearDown() override
    {
        ASSERT_TRUE(value_pool_alive());
        value_scratch();  // drops whatever a refused write left in the scratch value
        EXPECT_EQ(node_pool()->Used(), nodesBefore_) << "nodes leaked or freed twice";
        EXPECT_EQ(element_pool()->Used(), elementsBefore_) << "elements leaked or freed twice";
        runtime_.Stop();
    }
    size_t NodesInUse() const { return node_pool()->Used() - nodesBefore_; }
    size_t ElementsInUse() const { return element_pool()->Used() - elementsBefore_; }

private:
    HeadlessRuntime runtime_;
    size_t nodesBefore_ = 0;
    size_t elementsBefore_ = 0;
};

}  // namespace gml::test
