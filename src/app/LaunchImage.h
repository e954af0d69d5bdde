#pragma once

#include "platform/Device.h"
#include "ui/controls/LayoutGroup.h"

#include <QThread>
#include <QTimer>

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
    /// Once: the picture is being drawn, or its window stayed out of sight too long to draw it, or it never
    /// will be. Nothing that arrives later touches the picture or its window.
    void shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QImage& picture, const ui::LayoutData& position);
    void followSight();
    void finish();

    std::unique_ptr<QThread> _decoder; ///< Waits for the end of its work when it is destroyed.
    QTimer _outOfSight; ///< Runs while the window that is to draw the picture is out of sight.
    bool _finished = false;
};

} // namespace tavolin
