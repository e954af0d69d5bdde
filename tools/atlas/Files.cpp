/*
 * Reads and writes whole files and turns each error into a Failure with the path and the system's
 * or library's reason.
 */
#include "atlas/Files.h"

#include "atlas/Failure.h"

#include <QFile>
#include <QSaveFile>

#include <png.h>

using namespace Qt::StringLiterals;

namespace atlas {

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(u"cannot read %1: %2"_s.arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

void writeText(const QString& path, const QString& text)
{
    // QSaveFile writes to a temporary file that replaces the target only on commit, so a failed
    // write leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw Failure(u"cannot write %1: %2"_s.arg(path, file.errorString()));
}

void writePng(const QString& path, const QImage& image)
{
    // The flag turns off the row filters, which QImage::save always uses and which double the decoding time.
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(image.width()),
                  .height = png_uint_32(image.height()),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // The bytes must lie as PNG_FORMAT_RGBA says, with alpha not premultiplied. At four bytes a
    // pixel the rows have no padding, which fits the stride of 0 passed below.
    const auto pixels = image.convertedTo(QImage::Format_RGBA8888);
    if (!png_image_write_to_file(&png, QFile::encodeName(path).constData(), 0, pixels.constBits(), 0,
                                 nullptr))
        throw Failure(u"cannot write %1: %2"_s.arg(path, QString::fromUtf8(png.message)));
}

} // namespace atlas
