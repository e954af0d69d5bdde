#pragma once

#include <QImage>
#include <QString>

/// Whole files in and out. Each function throws a Failure that names the file.
namespace atlas {

QString readText(const QString& path);
void writeText(const QString& path, const QString& text);
void writePng(const QString& path, const QImage& image);

} // namespace atlas
