#pragma once

#include "screens/ChildBaseScreen.h"
#include "screens/account/PasswordRow.h"
#include "screens/account/ProfileForm.h"
#include "ui/controls/Check.h"

namespace tavolin {

/// The form that registers a new account and signs its user in.
class SignUpScreen : public ChildBaseScreen {
    Q_OBJECT
public:
    static constexpr QLatin1StringView SHOW_TERMS_CONDITIONS{"showTermsAndConditions"};
    static constexpr QLatin1StringView SHOW_PRIVACY_POLICY{"showPrivacyPolicy"};

protected:
    void initialize() override;

private:
    /// What outlasts a look at the terms or the privacy policy. The passwords do not.
    struct Draft {
        Profile profile;
        bool termsAccepted = false;
        QPointF scrollPosition;
    };

    std::optional<Draft>& keptDraft() const;
    void addAccountDetails(const Draft& draft);
    void addFooter();
    std::unique_ptr<ui::Button> makeLink(const QString& label, const QString& eventType);
    void showLegalPage(const QString& eventType);
    void saveAccountDetailsHandler();

    ProfileForm* _form = nullptr;
    PasswordRow* _password1 = nullptr;
    PasswordRow* _password2 = nullptr;
    ui::Check* _acceptBox = nullptr;
};

} // namespace tavolin
