#pragma once

#include "ui/navigation/ScreenStackEntry.h"

#include <deque>

namespace ui {

/// Shows one screen at a time and remembers the identifiers of those it covers. A covered screen is
/// destroyed, and built anew when it is uncovered.
///
/// A request made while a screen is being built or a transition runs waits for its turn. One for an
/// identifier that is not registered is logged and ignored.
class ScreenStack : public DisplayObject {
    Q_OBJECT
public:
    ScreenStack();

    /// Several identifiers may share an entry.
    void addScreen(const QStringList& screenIDs, ScreenStackEntry entry);
    ScreenStackEntry* getScreen(const QString& screenID) const;

    void setDefaultTransitions(const Transition& push, const Transition& pop);

    /// Setting it clears the history and shows the screen without a transition.
    const QString& rootScreenID() const { return _rootScreenID; }
    void setRootScreenID(const QString& screenID);

    /// During a transition, the screen that is arriving.
    PanelScreen* activeScreen() const { return _active; }
    QString activeScreenID() const { return _active ? _active->screenID() : QString(); }

signals:
    /// The current screen has dispatched the event type.
    void screenEvent(const QString& type);

protected:
    QSizeF measure(Length) override { return {0, 0}; }
    void layout() override;

private:
    bool isRegistered(const QString& screenID) const;
    bool onBackKey();
    void onScreenEvent(PanelScreen* screen, const QString& type);
    void request(std::function<void()> step);
    void runRequests();
    void push(const QString& screenID);
    void pop();
    void show(const QString& screenID, const std::optional<Transition>& transition);
    void build(const QString& screenID);
    void startTransition(const Transition& transition);
    void endTransition();

    std::map<QString, std::shared_ptr<ScreenStackEntry>> _entries;
    QStringList _history;
    QString _rootScreenID;
    Transition _defaultPush;
    Transition _defaultPop{.towards = Side::Right};
    std::deque<std::function<void()>> _requests;
    bool _runningRequests = false;

    PanelScreen* _active = nullptr;
    PanelScreen* _leaving = nullptr;
    DisplayObject* _touchShield;
    Transition _transition;
    qreal _progress = 1;
};

} // namespace ui
