/*
 * Checks which links a device passes on, what its installation name depends on, and how window
 * states become activation signals. The window tests let the desktop's device watch a real QWindow
 * and count its signals with spies.
 */
#include "platform/DesktopFacilities.h"
#include "support/FakeDevice.h"
#include "support/Printers.h"

#include <QSignalSpy>
#include <QWindow>

using platform::Device;

TEST(Device, HandsOverOnlyPhoneAndMailLinks)
{
    test::FakeDevice device;
    for (const auto& link :
         {u"tel:+971"_s, u"file:///bin/sh"_s, u"https://a.example"_s, u"mailto:a@b.example"_s})
        device.openLink(link);
    EXPECT_THAT(device.openedLinks, testing::ElementsAre(QUrl(u"tel:+971"_s), QUrl(u"mailto:a@b.example"_s)));
}

TEST(Device, AnInstallationKeepsItsName)
{
    test::FakeDevice device, restarted, another;
    // A shared storage folder is all that makes this the same installation as the first.
    restarted.storage = device.storageFolder();
    EXPECT_EQ(device.installationId(), restarted.installationId());
    EXPECT_NE(device.installationId(), another.installationId());
}

TEST(Device, MinimisingDeactivatesOnceAndShowingAgainActivates)
{
    platform::DesktopFacilities desktop({});
    Device& device = desktop.facilities().device;
    const QSignalSpy deactivations(&device, &Device::deactivated);
    const QSignalSpy activations(&device, &Device::activated);
    QWindow window;
    window.showNormal();
    device.watch(window);
    // Still in sight, so neither signal may come.
    window.showMaximized();
    EXPECT_EQ(activations.size() + deactivations.size(), 0);

    window.showMinimized();
    // Already out of sight when minimised, the window must not deactivate the device a second
    // time.
    window.hide();
    EXPECT_EQ(deactivations.size(), 1);
    window.showNormal();
    EXPECT_EQ(activations.size(), 1);
}

TEST(Device, AWindowWatchedOutOfSightDeactivatesAtOnce)
{
    for (const auto hide : {&QWindow::hide, &QWindow::showMinimized}) {
        platform::DesktopFacilities desktop({});
        Device& device = desktop.facilities().device;
        const QSignalSpy deactivations(&device, &Device::deactivated);
        const QSignalSpy activations(&device, &Device::activated);
        QWindow window;
        (window.*hide)();
        // The window was hidden before anyone watched, so no later change would tell; the state
        // must be read here.
        device.watch(window);
        EXPECT_EQ(deactivations.size(), 1);
        window.showNormal();
        EXPECT_EQ(activations.size(), 1);
    }
}
