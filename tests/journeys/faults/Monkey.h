#pragma once

#include "journeys/faults/Trial.h"

#include <QRandomGenerator>

namespace test {

/// Uses the application at random, often in the middle of an animation, while the server comes and goes. It
/// knows no screen. The seed fixes every choice; only how far a flicked list runs is up to the real clock.
class Monkey {
public:
    /// Starts the application on a new phone, signed in as one of the sample users or as nobody.
    explicit Monkey(quint32 seed);

    /// Does one thing, and tells what and where.
    QString act();

    /// Mends the server, and expects the application to recover.
    void leave();

    const QSet<QString>& screensSeen() const { return _screensSeen; }

private:
    struct Action {
        const char* name;
        int weight;
        void (Monkey::*perform)();
    };

    const Action& chooseAction();
    void letTimePass();

    void tapControl();
    void tapTwice();
    void tapAnywhere();
    void drag();
    void restFinger();
    void pressBack();
    void type();
    void notify();
    void switchAway();
    void travel();
    void upsetServer();
    void mendServer();
    void restart();

    void touch(QPointF point);
    QPointF anyPoint();
    QList<QPointF> targets(const std::function<bool(QQuickItem*)>& isWanted);
    bool oneIn(int chances) { return _random.bounded(chances) == 0; }

    template <typename T>
    T anyOf(const QList<T>& choices)
    {
        return choices[_random.bounded(int(choices.size()))];
    }

    QRandomGenerator _random;
    Trial _trial;
    App& _app = _trial.app;
    standin::SampleUser _user;
    QSet<QString> _screensSeen;
};

} // namespace test
