#pragma once

#include "data/Runtime.h"
#include "display/Stage.h"

namespace tavolin {

class LaunchImage;
class Main;

/// The application, on its window. It shows the launch image, then creates the display root and starts the
/// tasks that need it, none of which it waits for.
class Tavolin : public QObject {
public:
    /// The stage and the facilities must outlive it.
    Tavolin(display::Stage& stage, const BuildSettings& settings, const platform::Facilities& facilities);
    ~Tavolin() override;

private:
    void showLaunchImage();
    void createRoot();
    void restoreStoredState();
    void setUpLocation();
    void setUpPush();
    void checkVersion();
    void watchActivation();

    display::Stage& _stage;
    Runtime _runtime;
    QPointer<LaunchImage> _launchImage;
    std::unique_ptr<Main> _root;
};

} // namespace tavolin
