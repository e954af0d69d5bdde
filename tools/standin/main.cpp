#include "standin/Server.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include <csignal>
#include <iostream>

using namespace Qt::StringLiterals;
using namespace standin;

namespace {

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(u"Stands in for every server that Tavolin talks to."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"notify"_s, u"Sends a notification through a running stand-in."_s,
                                 u"[notify]"_s);
    // The other functions read these options back by the same names. One without a default gives
    // an empty string when it is absent.
    parser.addOptions({
        {u"port"_s, u"The loopback port; 0 takes a free one."_s, u"number"_s, u"8470"_s},
        {u"state"_s, u"Keeps accounts and cards in this file."_s, u"file"_s},
        {u"verbose"_s, u"Prints a line for each request and each analytics hit."_s},
        {u"offer"_s, u"notify: announces this offer (the default is 1)."_s, u"id"_s, u"1"_s},
        {u"banner"_s, u"notify: announces a banner in place of an offer."_s},
        {u"id"_s, u"notify: the notification's id (the default is a new one)."_s, u"number"_s},
        {u"title"_s, u"notify: the title."_s, u"text"_s},
        {u"body"_s, u"notify: the text below the title."_s, u"text"_s},
        {u"user-specific"_s, u"notify: marks it as meant for the signed-in user alone."_s},
        {u"ios"_s, u"notify: sends the iOS form of the payload, not the Android form."_s},
    });
}

int number(const QCommandLineParser& parser, const QString& option,
           int maximum = std::numeric_limits<int>::max())
{
    // An absent option yields its default; without a default it yields an empty string, which
    // fails here, so --id is read only when it is set. A number too large for an int fails as
    // well. For example, --port 70000 is answered with "--port takes a number from 0 to 65535".
    bool isNumber = false;
    const int value = parser.value(option).toInt(&isNumber);
    if (!isNumber || value < 0 || value > maximum)
        throw std::runtime_error(
            u"--%1 takes a number from 0 to %2"_s.arg(option).arg(maximum).toStdString());
    return value;
}

Notification notification(const QCommandLineParser& parser, const QString& address)
{
    // With --banner the value of --offer is not read at all.
    Notification result = parser.isSet(u"banner"_s)
        ? Notification{.title = u"Long weekend ahead"_s,
                       .body = u"See what your cards have planned."_s,
                       .imageUrl = address + u"/media/banner.png"_s}
        : Notification{.title = u"A new offer near you"_s,
                       .body = u"One of your cards has something new to give."_s,
                       .offerId = number(parser, u"offer"_s)};
    // The inbox sorts by id, so a new id must be greater than those before it.
    const auto tenthsOfSeconds = QDateTime::currentMSecsSinceEpoch() / 100 % std::numeric_limits<int>::max();
    // Tenths of a second since 1970 no longer fit an int, hence the remainder above.
    result.id = parser.isSet(u"id"_s) ? number(parser, u"id"_s) : int(tenthsOfSeconds);
    result.title = parser.isSet(u"title"_s) ? parser.value(u"title"_s) : result.title;
    result.body = parser.isSet(u"body"_s) ? parser.value(u"body"_s) : result.body;
    result.userSpecific = parser.isSet(u"user-specific"_s);
    result.form = parser.isSet(u"ios"_s) ? Notification::Form::Ios : Notification::Form::Android;
    return result;
}

void notify(const QCommandLineParser& parser, quint16 port)
{
    const QString address = u"http://127.0.0.1:%1"_s.arg(port);
    QNetworkRequest request(QUrl(address + u"/push/send"_s));
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    // Bounds the wait for a server that accepts the connection but never answers: the reply then
    // finishes with an error, which ends the event loop below.
    request.setTransferTimeout();

    QNetworkAccessManager network;
    // The address is this machine's own loopback, which a system proxy could not reach.
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* reply = network.post(request, notification(parser, address).payload());
    // The reply needs the event loop to make progress, and that starts on the next line, so
    // connecting after the post does not miss the signal.
    QObject::connect(reply, &QNetworkReply::finished, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();

    if (reply->error() != QNetworkReply::NoError)
        throw std::runtime_error(u"No stand-in at %1: %2"_s.arg(address, reply->errorString()).toStdString());
    // An answer that is not JSON also reads as 0 here and ends in the same error.
    if (QJsonDocument::fromJson(reply->readAll())[u"devices"].toInt() == 0)
        throw std::runtime_error("No application is listening with notifications turned on");
    std::cout << "Sent.\n";
}

/// Queries and bodies are left out: they may hold a key or a password.
QString summary(const Request& request)
{
    if (!request.matches("POST /collect"))
        return request.method + u' ' + request.path;
    if (request.formField("t") == u"event")
        return u"event %1/%2"_s.arg(request.formField("ec"), request.formField("ea"));
    return u"view "_s + request.formField("cd");
}

ServerOptions serverOptions(const QCommandLineParser& parser, quint16 port)
{
    ServerOptions options{.port = port, .stateFile = parser.value(u"state"_s)};
    if (parser.isSet(u"verbose"_s))
        options.onRequest = [](const Request& request) {
            // std::endl flushes, so each line shows at once even when the output goes to a pipe.
            std::cout << summary(request).toStdString() << std::endl;
        };
    return options;
}

void serve(const ServerOptions& options)
{
    // Blocked before the server's threads exist, so that only this thread takes them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const Server server(options);
    // Flushed at the end, because the thread then blocks in sigwait and the text could otherwise
    // stay in the buffer.
    std::cout << "The stand-in server is at " << server.address().toStdString() << "\nSign in as "
              << userWithFullWallet.email.toStdString() << " with the password "
              << userWithFullWallet.password.toStdString() << std::endl;
    int ending = 0;
    // The blocked signal is taken here instead of ending the process, so the function returns
    // normally and the server's destructor runs.
    sigwait(&endings, &ending);
}

} // namespace

int main(int argc, char** argv)
{
    // Has to precede the application object, which chooses its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen"); // It draws pictures, but shows no window.
    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    // Exits by itself for --help and for unknown options.
    parser.process(application);

    try {
        // The limit of 65535 makes sure that the cast to quint16 keeps the value.
        const auto port = quint16(number(parser, u"port"_s, 65535));
        if (parser.positionalArguments().isEmpty())
            serve(serverOptions(parser, port));
        else if (parser.positionalArguments() == QStringList{u"notify"_s})
            notify(parser, port);
        else
            parser.showHelp(EXIT_FAILURE);
    } catch (const std::runtime_error& error) {
        std::cerr << "tavolin-standin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
