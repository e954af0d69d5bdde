#include "support/ChildTest.h"
#include "support/VirtualDisplay.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>

namespace {

/// A suite whose name holds "OnDisplay" or "Screenshots" looks at pixels, which only a real display has.
/// One with "WebView" opens the web engine, which does not start without a display.
bool needsDisplay()
{
    const auto* tests = testing::UnitTest::GetInstance();
    for (int i = 0; i < tests->total_test_suite_count(); ++i) {
        const auto* suite = tests->GetTestSuite(i);
        const std::string_view name = suite->name();
        if (suite->should_run()
            && (name.find("OnDisplay") != name.npos || name.find("Screenshots") != name.npos
                || name.find("WebView") != name.npos))
            return true;
    }
    return false;
}

/// The application object, cut off from the desktop of whoever runs the tests.
class QtEnvironment : public testing::Environment {
public:
    explicit QtEnvironment(char** arguments)
        : _arguments(arguments)
    {
    }

    void SetUp() override
    {
        if (needsDisplay())
            qputenv("DISPLAY", _display.emplace().name());
        qputenv("QT_QPA_PLATFORM", _display ? "xcb" : "offscreen");
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:");
        if (!test::ChildTest::hasPrivateBus())
            qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, _display.has_value());
        _application = std::make_unique<QGuiApplication>(_argumentCount, _arguments);
    }

    void TearDown() override
    {
        _application.reset();
        _display.reset();
    }

private:
    int _argumentCount = 1;
    char** _arguments;
    std::optional<test::VirtualDisplay> _display;
    std::unique_ptr<QGuiApplication> _application;
};

} // namespace

#ifdef __SANITIZE_ADDRESS__
// Libraries stay loaded: what the graphics driver holds would count as leaked once its globals were gone.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
#endif

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new QtEnvironment(argv));
    return RUN_ALL_TESTS();
}
