#include "platform/Http.h"
#include "standin/Server.h"
#include "support/Answer.h"
#include "support/Network.h"
#include "support/Printers.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>

using namespace platform;

namespace {

HttpReply send(const HttpRequest& request)
{
    return test::await<HttpReply>([&](auto* owner, auto done) { Http::send(request, owner, done); });
}

standin::Reply redirect(int status, const QString& target)
{
    return {.status = status, .headers = {{"Location", target.toUtf8()}}};
}

// Without an output file openssl prints the certificate to the same standard output as the key, so
// one PEM text serves both constructors, each of which picks out its own block. The key is left
// unencrypted, since no passphrase is given when it is read.
QSslConfiguration selfSignedIdentity()
{
    QProcess openssl;
    openssl.startCommand(u"openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=localhost"_s);
    openssl.waitForFinished();
    const QByteArray pem = openssl.readAllStandardOutput();
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    return configuration;
}

struct HttpClient : testing::Test {
    standin::Server server;
    standin::Faults& faults = server.faults();
    // The query holds a secret so that an error text quoting the address would differ from the
    // exact texts expected below.
    const QUrl url = server.address("/thing?key=secret");
};

} // namespace

TEST_F(HttpClient, SendsEachMethodWithItsHeadersAndBody)
{
    faults.answer("*", "done");
    const std::tuple<HttpMethod, QString, QByteArray> cases[] = {
        {HttpMethod::Get, u"GET"_s, ""},
        {HttpMethod::Post, u"POST"_s, "new"},
        {HttpMethod::Put, u"PUT"_s, "changed"},
        {HttpMethod::Delete, u"DELETE"_s, ""},
    };
    for (const auto& [method, name, body] : cases) {
        // Blanks and line breaks around a header value are trimmed, whereas a line break inside
        // one makes the client refuse the request, as a later test shows.
        const HttpReply reply = send({method, url, {{"Content-Type", u" text/plain\n"_s}}, body});
        EXPECT_TRUE(reply.ok());
        EXPECT_EQ(reply.body, "done");
        EXPECT_EQ(server.requests().last().method, name);
        EXPECT_EQ(server.requests().last().body, body);
        EXPECT_EQ(server.requests().last().header("Content-Type"), u"text/plain"_s);
    }
}

TEST_F(HttpClient, ErrorRepliesStayReadableAndNeverQuoteTheAddress)
{
    for (const int status : {400, 401, 404, 500}) {
        faults.answer(
            "*", standin::Reply{.status = status, .body = "why", .headers = {{"WWW-Authenticate", "Token"}}});
        const HttpReply reply = send({.url = url});
        EXPECT_FALSE(reply.ok());
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.body, "why");
        EXPECT_EQ(reply.error, u"status %1"_s.arg(status));
    }
    // One request for each status: not even the 401 with its challenge made the client ask again.
    EXPECT_EQ(server.requests().size(), 4);
}

TEST_F(HttpClient, FailsWhenTheReplyIsCutShortLateOrAbsent)
{
    faults.cutShort("GET /terms");
    EXPECT_FALSE(send({.url = server.address("/terms")}).ok());

    faults.hold("*");
    EXPECT_EQ(send({.url = url, .idleTimeout = 50ms}).error, u"timed out"_s);

    server.stop();
    const HttpReply refused = send({.url = url});
    EXPECT_FALSE(refused.ok());
    // A refused connection still counts as started, unlike a request that the client itself turns
    // down before using the network.
    EXPECT_TRUE(refused.wasStarted());
}

TEST_F(HttpClient, RefusesForgedHeadersAndAddressesThatAreNotOfTheWeb)
{
    // The literal suffix keeps the full length, so the third value really contains a NUL character
    // and does not end at it.
    for (const auto& value : {u"a\r\nX-Admin: 1"_s, u"a\nb"_s, u"a\0b"_s, u"a\x7f"_s})
        EXPECT_FALSE(send({.url = url, .headers = {{"Authorization", value}}}).wasStarted());
    // The last three lack a scheme, a host, or everything.
    for (const auto& address :
         {u"file:///etc/passwd"_s, u"qrc:/x"_s, u"data:,x"_s, u"/etc/passwd"_s, u"http://"_s, u""_s})
        EXPECT_FALSE(send({.url = address}).wasStarted()) << address.toStdString();
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HttpClient, CredentialsFollowARedirectOnlyWithinTheOrigin)
{
    // A second server with its own address serves as the foreign origin. The request goes from
    // /thing to /moved on the first server, then on to /away here.
    standin::Server other;
    other.faults().answer("*", "there");
    faults.answer("GET /thing", redirect(302, u"/moved"_s));
    faults.answer("GET /moved", redirect(307, other.address("/away")));

    EXPECT_EQ(send({.url = url, .headers = {{"Authorization", u"Token t"_s}}}).body, "there");
    EXPECT_EQ(server.requests("GET /moved").value(0).header("Authorization"), u"Token t"_s);
    // The body "there" has already shown that the request arrived, so this does not pass merely
    // because value(0) gave an empty default.
    EXPECT_FALSE(other.requests().value(0).headers.contains(u"authorization"_s));
}

TEST_F(HttpClient, RefusesEndlessRedirectsAndRedirectsToFiles)
{
    // As every path gets the same answer, /thing redirects to itself for ever.
    for (const auto& target : {u"/thing"_s, u"file:///etc/passwd"_s}) {
        faults.answer("*", redirect(302, target));
        EXPECT_EQ(send({.url = url}).error, u"redirect refused"_s);
    }
}

TEST_F(HttpClient, CapsTheSizeOfAReply)
{
    // The limit is inclusive: 1000 bytes fit into 1000 but not into 999.
    faults.answer("*", QByteArray(1000, 'x'));
    EXPECT_TRUE(send({.url = url, .maximumSize = 1000}).ok());
    EXPECT_EQ(send({.url = url, .maximumSize = 999}).error, u"the reply is too large"_s);

    // This body has no end, so the client must count while it reads. The 25th block brings the
    // total to 102,400 bytes and crosses the limit.
    faults.answer("*", standin::Reply{.stream = [] { return QByteArray(4096, 'x'); }});
    EXPECT_EQ(send({.url = url, .maximumSize = 100'000}).error, u"the reply is too large"_s);
}

TEST_F(HttpClient, AReadEndsWithItsOwnerAndAWriteGoesOnInSilence)
{
    // Holding the replies keeps both requests open while their owner is destroyed.
    faults.hold("*");
    auto owner = std::make_unique<QObject>();
    const auto complain = [](const HttpReply&) { ADD_FAILURE() << "Called back without an owner"; };
    Http::get(url, owner.get(), complain);
    Http::send({HttpMethod::Delete, url}, owner.get(), complain);
    owner.reset();

    // The one request left must be the write: the read is dropped with its owner, while the DELETE
    // has reached the server and may have taken effect there.
    EXPECT_TRUE(test::waitUntil(
        [&] { return test::requestsUnderWay() == 1 && !server.requests("DELETE *").isEmpty(); }));
    faults.releaseAll();
    EXPECT_TRUE(test::waitUntil([] { return test::requestsUnderWay() == 0; }));
}

TEST(HttpsClient, RefusesACertificateThatNobodyVouchesFor)
{
    QSslServer server;
    server.setSslConfiguration(selfSignedIdentity());
    // Without a usable key the handshake would fail anyway, and the test would pass for the wrong
    // reason.
    ASSERT_FALSE(server.sslConfiguration().privateKey().isNull());
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    EXPECT_EQ(send({.url = u"https://localhost:%1/"_s.arg(server.serverPort())}).error,
              u"SslHandshakeFailedError"_s);
}
