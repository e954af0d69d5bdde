#include "app/Tavolin.h"
#include "platform/DesktopFacilities.h"

#include <QGuiApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    // Lets the web view load on first use. Its engine then warns that it starts after the application object;
    // starting it before, as Qt would rather, loads it into every run: some 20 MB more, on home already.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName(u"tavolin"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVOLIN_VERSION));
    const QGuiApplication application(argc, argv);

    const auto settings = tavolin::BuildSettings::load();
    if (const auto problem = settings.problem()) {
        qCritical().noquote() << *problem;
        return EXIT_FAILURE;
    }

    platform::DesktopFacilities desktop(settings.pushUrl);
    display::Stage stage;
    stage.setTitle(u"Tavolin"_s);
    stage.setIcon(QIcon(u":/icon.png"_s));
    stage.setMinimumSize(stage.size()); // Like a phone's screen, it keeps its size.
    stage.setMaximumSize(stage.size());

    const tavolin::Tavolin tavolin(stage, settings, desktop.facilities());
    stage.show();
    return QGuiApplication::exec();
}
