/*
 * Checks the registration form, posts the profile with both passwords, and begins a session from
 * the token in the reply. The account is not loaded here, unlike in `SignIn`, so success needs no
 * second request.
 */
#include "screens/account/SignUp.h"

#include "data/Api.h"
#include "data/Runtime.h"
#include "data/Session.h"
#include "platform/Callbacks.h"
#include "screens/account/SessionEvents.h"
#include "screens/account/SignIn.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

FlowResult openSession(const QString& token)
{
    // An ok reply without a token is `Abandoned`, not `Failed`, so `SignUpScreen` shows no errors
    // for it.
    if (token.isEmpty())
        return {FlowResult::Outcome::Abandoned};
    Session::begin(token);
    emit SessionEvents::instance().loginComplete();
    return {FlowResult::Outcome::Succeeded};
}

} // namespace

FormChecks SignUp::checks(const Form& form)
{
    // With both passwords empty the first two checks below fail and the third passes, as two empty
    // texts are equal.
    return form.profile.checks(Profile::EmailRule::NotEmpty)
        + FormChecks{
            {!form.password1.isEmpty(), u"Please enter Password"_s},
            {!form.password2.isEmpty(), u"Please confirm Password"_s},
            {form.password1 == form.password2, u"Passwords dont match"_s},
            {form.termsAccepted, u"Please accept the terms"_s},
        };
}

void SignUp::start(const Form& form, QObject* owner, FlowResult::Callback callback)
{
    QJsonObject body = form.profile.toJson();
    body[u"password1"] = form.password1;
    body[u"password2"] = form.password2;
    callback = platform::ownedBy(owner, std::move(callback));
    const auto onReply = [=](const HttpReply& reply) {
        // The session is opened while the callback's argument is worked out, so `loginComplete` is
        // emitted before the callback runs, and also when the owner is gone.
        callback(reply.ok() ? openSession(SignIn::tokenOf(reply.body))
                            : FlowResult::ofFailedRequest(reply, {form.password1, form.password2}));
    };
    Api::post(u"/rest-auth/registration/"_s, body, Runtime::owner(), onReply, Api::Token::Omit);
}

} // namespace tavolin
