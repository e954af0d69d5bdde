#pragma once

#include "support/StageTest.h"
#include "theme/AppTheme.h"

namespace test {

/// An empty stage with the application's theme installed.
class ThemedTest : public StageTest {
protected:
    tavolin::AppTheme theme;
};

} // namespace test
