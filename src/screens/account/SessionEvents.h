#pragma once

#include <QObject>

namespace tavolin {

/// Tells the display root that the user has signed in or out. It does not pass through the screen that began
/// it, which an arriving notification may have replaced by then.
class SessionEvents : public QObject {
    Q_OBJECT
public:
    static SessionEvents& instance()
    {
        static SessionEvents events;
        return events;
    }

signals:
    void loginComplete();
    void removeLogoutButton();
};

} // namespace tavolin
