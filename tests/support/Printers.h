/*
 * Defines one PrintTo overload per listed Qt type through a macro, which writes the value as
 * QDebug would.
 */
#pragma once

// Lets GoogleTest print Qt's value types, and lets tests write u"text"_s and 0.5s.

#include <QDebug>
#include <QRectF>
#include <QUrl>

#include <gmock/gmock.h>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The overloads stay in the global namespace, where the Qt types live, because GoogleTest finds
// PrintTo by argument-dependent lookup.
#define TAVOLIN_PRINT_WITH_QDEBUG(Type)                                                                      \
    inline void PrintTo(const Type& value, std::ostream* out)                                                \
    {                                                                                                        \
        *out << QDebug::toString(value).toStdString();                                                       \
    }

TAVOLIN_PRINT_WITH_QDEBUG(QByteArray)
TAVOLIN_PRINT_WITH_QDEBUG(QPointF)
TAVOLIN_PRINT_WITH_QDEBUG(QRectF)
TAVOLIN_PRINT_WITH_QDEBUG(QSizeF)
TAVOLIN_PRINT_WITH_QDEBUG(QString)
TAVOLIN_PRINT_WITH_QDEBUG(QUrl)

#undef TAVOLIN_PRINT_WITH_QDEBUG
