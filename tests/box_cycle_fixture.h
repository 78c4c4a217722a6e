// Tests through the window-free boxes: each starts as the window does (every box filled from the
// value zero, uint8 active) and leaves the boxes empty. 'Base' is the test class it builds on.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/memory_boxes.h"

template <class Base> class BoxCycleOver : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        StartBoxesFromZero();
    }
    void TearDown() override {
        ResetMemoryBoxes();
        Base::TearDown();
    }
    static std::string Box(FieldId id) { return BoxText(id); }
};

typedef BoxCycleOver<::testing::Test> BoxCycle;
