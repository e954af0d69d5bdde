#pragma once

namespace tavolin {

/// Tells the server this device's push token, who is signed in on it, and whether notifications are wanted.
class PostDeviceId {
public:
    PostDeviceId() = delete;

    /// Posts at once, or as soon as the stored session and settings are back. The outcome is only logged.
    static void send();
};

} // namespace tavolin
