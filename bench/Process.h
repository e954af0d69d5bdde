#pragma once

#include <QMap>
#include <QString>

/// What a process can say about itself, and how it hands its figures to the one that started it.
namespace bench {

using Figures = QMap<QString, double>;

/// On a clock that all processes share.
double wallMilliseconds();

/// The processor time that the calling thread has used.
double threadMilliseconds();

double residentMegabytes();

/// As one line of standard output, and back.
void print(const Figures& figures);
Figures parse(const QByteArray& line);

} // namespace bench
