/*
 * Checks how ImageLoader fetches, refuses, scales and caches pictures, with a small HTTP server
 * inside the test. serve() stores a file and returns its address, load() sets that address and
 * waits for the loading to end, and the server counts requests, which tells a cached picture from
 * a fetched one. Loading runs in the event loop, so a texture can be judged only after such a
 * wait.
 */
#include "support/LogRecorder.h"
#include "support/StageTest.h"
#include "ui/controls/ImageLoader.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

QByteArray encode(const QImage& image, const char* format = "png")
{
    QBuffer file;
    image.save(&file, format);
    return file.data();
}

QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A row of 32-bit pixels has no padding, so width * height words fill the image exactly. The
    // generator's default seed is fixed, so equal sizes give equal noise.
    QRandomGenerator().fillRange(reinterpret_cast<quint32*>(image.bits()), qsizetype{width} * height);
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage blank(int width, int height)
{
    // One bit a pixel keeps even 7000 by 7000 at about 6 MB.
    QImage image(width, height, QImage::Format_Mono);
    image.fill(0);
    return image;
}

QByteArray firstHalf(const QByteArray& file)
{
    return file.left(file.size() / 2);
}

class ImageLoaders : public test::StageTest {
protected:
    ImageLoaders()
    {
        // No port is named, so the system picks a free one and serve() asks for it.
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = _server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(*socket); });
        });
    }

    // The address ends in the file's index, so the same bytes served twice get two addresses; the
    // cache test relies on this.
    QString serve(const QByteArray& file)
    {
        _files << file;
        return u"http://127.0.0.1:%1/%2"_s.arg(_server.serverPort()).arg(_files.size() - 1);
    }

    // Also returns after a failed load, with an empty size.
    QSizeF load(const QString& address)
    {
        loader->setSource(address);
        EXPECT_TRUE(user.eventually([&] { return !loader->isLoading(); }));
        return loader->texture().size();
    }

    TextureCache cache{2};
    ImageLoader* loader = root->add<ImageLoader>();
    int requests = 0;

private:
    void answer(QTcpSocket& socket)
    {
        ++requests;
        // The second word of "GET /3 HTTP/1.1" is "/3", which gives index 3. An index out of range
        // gives an empty file, and an empty file is answered with 404.
        const QByteArray file = _files.value(socket.readAll().split(' ').value(1).mid(1).toInt());
        // No length is sent, so closing the connection marks the end of the body;
        // disconnectFromHost() first writes out what is pending.
        socket.write("HTTP/1.0 " + QByteArray(file.isEmpty() ? "404 Not Found" : "200 OK") + "\r\n\r\n"
                     + file);
        socket.disconnectFromHost();
    }

    QTcpServer _server;
    QList<QByteArray> _files;
};

TEST_F(ImageLoaders, TheLoadingTextureGivesWayToThePictureInItsOwnProportions)
{
    loader->setExplicitWidth(100);
    loader->setLoadingTexture(Texture(blank(10, 10)));
    loader->setSource(serve(encode(noise(40, 20), "jpeg")));
    // At width 100 the square placeholder asks for a height of 100; the 40 by 20 picture then
    // brings it to 50.
    EXPECT_EQ(loader->preferredSize(), QSizeF(100, 100));
    EXPECT_TRUE(user.eventually([&] { return loader->size() == QSizeF(100, 50); }));
}

TEST_F(ImageLoaders, AGifLoadsOnlyWithItsEndMark)
{
    const auto onePixel = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=");
    EXPECT_FALSE(load(serve(onePixel)).isEmpty());
    // A GIF closes with an end mark, which the cut takes away.
    EXPECT_TRUE(load(serve(onePixel.chopped(2))).isEmpty());
}

TEST_F(ImageLoaders, FitShowsAllAndFillCropsEvenly)
{
    loader->setSource(Texture(blank(20, 40)));
    loader->setExplicitSize(100, 50);
    user.settle();
    const auto* image = user.top<display::Image>();
    // 20 by 40 fits into 100 by 50 at scale 1.25, so it is 25 wide with 37.5 left on each side.
    EXPECT_NEAR(image->x(), 37.5, 0.5);
    EXPECT_EQ(image->size(), QSizeF(25, 50));

    loader->setScaleMode(ImageLoader::ScaleMode::Fill);
    user.settle();
    EXPECT_EQ(image->size(), QSizeF(100, 50));
    // Filling a width of 100 takes scale 5, and then a height of 50 shows only 10 of 40 rows, with
    // 15 cropped above and below.
    EXPECT_EQ(image->texture().pixels(), QRectF(0, 15, 20, 10));
}

TEST_F(ImageLoaders, ABadPictureLeavesItEmptyAndIsLogged)
{
    QTemporaryFile local;
    // The local file is a complete PNG, so only its address can be the reason for refusing it.
    ASSERT_TRUE(local.open() && noise(8, 8).save(&local, "png") && local.flush());
    const std::pair<const char*, QString> cases[] = {
        {"missing", serve({})},
        {"a page", serve("<html></html>")},
        {"a drawing", serve("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'></svg>")},
        {"half a PNG", serve(firstHalf(encode(noise(64, 64))))},
        {"half a JPEG", serve(firstHalf(encode(noise(64, 64), "jpeg")))},
        {"huge", serve(encode(blank(7000, 7000)))},
        {"a file", QUrl::fromLocalFile(local.fileName()).toString()},
    };
    loader->setLoadingTexture(Texture(blank(10, 10)));
    for (const auto& [name, address] : cases) {
        // A new recorder for each row keeps an earlier row's message from passing for this one's.
        const test::LogRecorder log;
        EXPECT_TRUE(load(address).isEmpty()) << name;
        EXPECT_TRUE(log.holds(u"not loaded"_s)) << name;
    }
}

TEST_F(ImageLoaders, AWidePictureKeepsItsSizeOnFewerPixels)
{
    EXPECT_EQ(load(serve(encode(blank(8192, 64)))), QSizeF(8192, 64));
    // The texture holds a quarter of the pixels across but still reports the full size, so layouts
    // do not change.
    EXPECT_EQ(loader->texture().pixels().width(), 2048);
}

TEST_F(ImageLoaders, ARecycledLoaderNeverShowsAnEarlierPicture)
{
    load(serve(encode(noise(4, 4))));
    const QString abandoned = serve(encode(noise(8, 8)));
    loader->setSource(abandoned);
    EXPECT_FALSE(loader->texture());
    // Called before the source is replaced, so that the abandoned address is taken up and not just
    // overwritten.
    loader->validate();

    loader->setSource(Texture(blank(2, 2)));
    // The witness asks later and for a far larger picture. Once it has loaded, the abandoned
    // answer has had time to arrive and must not have replaced the 2 by 2 texture.
    const auto* witness = root->add<ImageLoader>(serve(encode(noise(900, 900))));
    ASSERT_TRUE(user.eventually([&] { return !witness->isLoading(); }));
    EXPECT_EQ(loader->texture().size(), QSizeF(2, 2));
}

TEST_F(ImageLoaders, TheCacheKeepsThePicturesLastShown)
{
    const QByteArray file = encode(noise(4, 4));
    const QString a = serve(file), b = serve(file), c = serve(file);
    loader->setTextureCache(&cache);
    // The cache holds two. a and b are fetched, a is shown again, and c then pushes out b, the one
    // shown longest ago. The last a is still there, so three requests are enough, and b costs a
    // fourth.
    for (const QString& address : {a, b, a, c, a})
        EXPECT_EQ(load(address), QSizeF(4, 4));
    EXPECT_EQ(requests, 3);
    load(b);
    EXPECT_EQ(requests, 4);
}

using ImageLoadersOnDisplay = test::StageTest;

TEST_F(ImageLoadersOnDisplay, ALargePictureShownSmallIsSmooth)
{
    root->add<ImageLoader>(Texture(noise(800, 800)))->setExplicitWidth(20);
    user.settle();
    const QImage shown = stage.grabWindow();
    // About 40 pixels each way fall on one shown pixel, so smooth scaling averages the noise to
    // near 127, while picking single pixels would scatter from 0 to 255. The columns at the edges
    // are left out.
    for (int x = 2; x < 18; ++x)
        EXPECT_NEAR(qGreen(shown.pixel(x, 10)), 127, 20) << x;
}

} // namespace
