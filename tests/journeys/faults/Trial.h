#pragma once

#include "support/App.h"

namespace test {

/// A server, a phone and the application, all new, so that one test can try many faults from the same start.
/// In a suite without a display its web views stay empty, so it can run under the sanitizers.
class Trial {
public:
    standin::Server server;
    FakePhone phone;
    App app{server, phone};

    /// Waits until every request has ended or is being held, and what followed from it has been stored.
    void awaitReplies();

    /// The same, with every animation run to its end.
    void rest();

    /// Lets the held replies go, and rests when they have come.
    void releaseReplies();

    /// Every row of every table, and the stored token.
    QStringList storedState();

    /// Taps one text after another for as long as they are there, and checks the texts on the way. A spoilt
    /// reply may have taken any of them away.
    void follow(const std::vector<Text>& path);
    void tapFirstRow();

    void expectNoProgressAlert();

    /// No text gives away a missing value, as "null" or "nan" would.
    void expectSoundTexts();

    /// Answers every alert, and finds that the back key or the menu then leads to the home screen.
    void expectWayHome();

private:
    bool isQuiet();
    bool answerAlert();
    void stepBack();
};

} // namespace test
