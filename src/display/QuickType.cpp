/*
 * Compiles a QML declaration once and makes items from it, all in one engine that belongs to the
 * application.
 */
#include "display/QuickType.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace display {

namespace {

QQmlEngine* sharedEngine()
{
    static QPointer<QQmlEngine> engine;
    if (!engine)
        engine = new QQmlEngine(QCoreApplication::instance());
    return engine;
}

} // namespace

QuickType::QuickType(QByteArray declaration)
    : _declaration(std::move(declaration))
{
}

QQuickItem* QuickType::create(QQuickItem* parent)
{
    // The component is a child of the engine and goes with it; the pointer is then null and the
    // declaration is compiled again.
    if (!_component) {
        _component = new QQmlComponent(sharedEngine(), sharedEngine());
        _component->setData("import QtQuick\n" + _declaration, {});
    }
    auto* item = qobject_cast<QQuickItem*>(_component->create());
    if (!item) {
        qWarning().noquote() << _component->errorString();
        return nullptr;
    }
    // The first parent owns the item, the second places it in the scene.
    item->setParent(parent);
    item->setParentItem(parent);
    return item;
}

} // namespace display
