#pragma once

#include <QCoreApplication>
#include <QNetworkReply>

namespace test {

/// How many requests of `platform::Http` have not ended yet. With it a test can tell that something will
/// not happen, without sleeping.
inline int requestsUnderWay()
{
    return int(QCoreApplication::instance()->findChildren<QNetworkReply*>().size());
}

} // namespace test
