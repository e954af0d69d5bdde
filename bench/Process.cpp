/*
 * Reads the clocks and memory of the running process, and turns figures into a line of JSON and
 * back. The printing process and the one that parses must agree only on this form.
 */
#include "Process.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iostream>

namespace bench {

namespace {

double millisecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

} // namespace

double wallMilliseconds()
{
    return millisecondsOn(CLOCK_MONOTONIC);
}

double threadMilliseconds()
{
    return millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double residentMegabytes()
{
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    // The file counts in pages: 25,600 resident pages of 4096 bytes are 100 MB.
    return residentPages * getpagesize() / (1 << 20);
}

void print(const Figures& figures)
{
    QJsonObject object;
    for (const auto& [name, value] : figures.asKeyValueRange())
        object[name] = value;
    // Compact JSON holds no line break, and endl flushes, so the reader gets the whole line while
    // this process is still running.
    std::cout << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

Figures parse(const QByteArray& line)
{
    // A line that is not a JSON object gives no figures rather than an error.
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    Figures figures;
    for (const QString& name : object.keys())
        figures[name] = object[name].toDouble();
    return figures;
}

} // namespace bench
