#pragma once

#include "data/WebformSubmission.h"
#include "platform/HttpReply.h"
#include "ui/popups/ProgressAlert.h"

#include <QObject>

namespace tavolin {

/// Sends one message to the maker's web site: fetches a CSRF token, then posts the form with it. It shows its
/// own progress alert and tells the outcome in a toast, even when the screen that began it is gone.
class WebformExchange : public QObject {
public:
    using Callback = std::function<void(bool sent)>;

    /// The callback comes after the toast.
    static void send(WebformSubmission submission, const QString& progressText, QObject* owner,
                     Callback callback = {});

private:
    WebformExchange(WebformSubmission submission, const QString& progressText, Callback callback);

    void getToken();
    void tokenReceived(const platform::HttpReply& reply);
    void sendMessageLoader(const QString& xCSRFToken);
    void messageSent();
    void onLoaderIOError(const platform::HttpReply& reply);
    void finish(const QString& toast, bool sent);

    WebformSubmission _submission;
    ui::ProgressAlert _sendingAlert;
    Callback _callback;
};

} // namespace tavolin
