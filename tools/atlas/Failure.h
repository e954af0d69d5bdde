#pragma once

#include <QString>

#include <stdexcept>

namespace atlas {

/// Why the art cannot be built, in words for whoever edits it.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& reason)
        : std::runtime_error(reason.toStdString())
    {
    }
};

} // namespace atlas
