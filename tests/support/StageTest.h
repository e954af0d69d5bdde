#pragma once

#include "support/Driver.h"
#include "ui/controls/LayoutGroup.h"

namespace test {

/// An empty stage with a person in front of it. What is added to `root` stays where it is put.
class StageTest : public testing::Test {
protected:
    display::Stage stage;
    Driver user{stage};
    ui::LayoutGroup* root = stage.add(std::make_unique<ui::LayoutGroup>());
};

} // namespace test
