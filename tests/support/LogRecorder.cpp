/*
 * Puts its own function in place of Qt's message handler and gathers the lines in a string under a
 * mutex, since messages may come from several threads.
 */
#include "support/LogRecorder.h"

#include <mutex>

namespace test {

namespace {

std::mutex mutex;
QString lines;

void record(QtMsgType, const QMessageLogContext&, const QString& line)
{
    const std::scoped_lock lock(mutex);
    lines += line + u'\n';
}

} // namespace

LogRecorder::LogRecorder()
    : _previousHandler(qInstallMessageHandler(record))
{
}

LogRecorder::~LogRecorder()
{
    // Goes first, so that no new line follows the clearing.
    qInstallMessageHandler(_previousHandler);
    const std::scoped_lock lock(mutex);
    lines.clear();
}

QString LogRecorder::text() const
{
    const std::scoped_lock lock(mutex);
    return lines;
}

} // namespace test
