#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>

#include <array>
#include <functional>

namespace ui {

/// The dialogs that a phone's system supplies. Screens reach them only through here, and know nothing of how
/// they are drawn.
class Dialogs {
public:
    struct Texts {
        QString title;
        QString accept;
        QString cancel;
    };

    struct Column {
        QStringList rows;
        int selected = 0; ///< The first row stands in for one that does not exist.
    };

    /// A short message that needs no answer and outlives the screen. Several in a row are shown in turn.
    static void toast(const QString& message);

    // These two answer only when they are accepted, and close with their owner.

    /// Opens on `date` or, if that is not valid, on today.
    static void pickDate(QObject* owner, const Texts& texts, QDate date, std::function<void(QDate)> onAccept);

    /// Answers with the row chosen in each column; -1 for a column without rows.
    static void pickFromColumns(QObject* owner, const Texts& texts, const std::array<Column, 2>& columns,
                                std::function<void(int left, int right)> onAccept);
};

} // namespace ui
