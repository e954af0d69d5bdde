#pragma once

#include "data/UserRecord.h"
#include "screens/IconButtons.h"
#include "screens/ThemedScreen.h"

namespace tavolin {

/// The signed-in user's account, to read, with the ways to change it. Anybody else is sent to sign in first.
class AccountDetailsScreen : public ThemedScreen<AccountDetailsScreen> {
    Q_OBJECT
public:
    static constexpr QLatin1StringView SHOW_ACCOUNT_EDIT_DETAILS{"showAccountEditDetails"};
    static constexpr QLatin1StringView SHOW_PASSWORD_RESET{"showPasswordReset"};

protected:
    void initialize() override;
    /// The header's left button.
    virtual IconAction menuButton();

private:
    std::unique_ptr<ui::Header> customHeaderFactory();
    void addAccountDetails(const UserRecord& user);
    ui::Control* addRow(const QString& caption, const QString& value);
    void addButton(const QString& label, const ui::Texture& icon, const QString& eventType);
};

} // namespace tavolin
