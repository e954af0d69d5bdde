/*
 * Shows the baseline's QML scene with the server address from the environment, and exits with a
 * failure if no root object loads.
 */
#include <QGuiApplication>
#include <QQmlApplicationEngine>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{u"server"_s, qEnvironmentVariable("TAVOLIN_API_URL")}});
    engine.load(QStringLiteral(BASELINE_QML));
    return engine.rootObjects().isEmpty() ? EXIT_FAILURE : QGuiApplication::exec();
}
