#include "atlas/Files.h"

#include "atlas/Failure.h"

#include <QFile>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw Failure(u"cannot write %1: %2"_s.arg(path, file.errorString()));
}

void writePng(const QString& path, const QImage& image)
{
    if (!image.save(path, "PNG"))
        throw Failure(u"cannot write %1"_s.arg(path));
}

} // namespace atlas
