#pragma once

#include "platform/Device.h"
#include "ui/controls/LayoutGroup.h"

#include <QThread>

namespace tavolin {

/// The picture that covers the stage while the application loads, one of its pixels to one of the device's.
class LaunchImage : public ui::LayoutGroup {
    Q_OBJECT
public:
    /// Null when no file suits the device, or that file is missing.
    static std::unique_ptr<LaunchImage> load(const platform::Device& device, const QWindow& window);

    /// Starts decoding the file's content, off the UI thread.
    LaunchImage(const QByteArray& file, const ui::LayoutData& position);

signals:
    /// Once: the picture is being drawn, or is not drawn soon enough, or never will be.
    void shown();

private:
    void show(const QImage& picture, const ui::LayoutData& position);
    void finish();

    std::unique_ptr<QThread> _decoder; ///< Waits for the end of its work when it is destroyed.
    bool _finished = false;
};

} // namespace tavolin
