#pragma once

#include <QByteArray>
#include <QPointer>

class QQmlComponent;
class QQuickItem;

namespace display {

/// One of Qt Quick's own item types, which have no public C++ class. Keep it in a static: the
/// declaration is compiled on first use, and making an item is then cheap.
class QuickType {
public:
    /// For example "Text { textFormat: Text.PlainText }". QtQuick is always imported.
    explicit QuickType(QByteArray declaration);

    /// A new item inside `parent`, which owns it. Null, with a warning, when the type is not installed.
    QQuickItem* create(QQuickItem* parent);

private:
    QByteArray _declaration;
    QPointer<QQmlComponent> _component;
};

} // namespace display
