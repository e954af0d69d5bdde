#include "app/Tavolin.h"
#include "platform/DesktopFacilities.h"

#include <QGuiApplication>
#include <QIcon>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // Lets the web view load on first use.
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
