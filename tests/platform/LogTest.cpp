/*
 * Checks what the log hides when it writes a message.
 */
#include "platform/Log.h"
#include "support/LogRecorder.h"
#include "support/Printers.h"

using platform::Log;

TEST(DebugLog, HidesSecretsAndQueriesAndKeepsToOneLine)
{
    const test::LogRecorder log;
    Log::conceal(u"token-of-the-log-test"_s);
    // An empty text occurs everywhere, so replacing it would riddle every message with asterisks.
    Log::conceal({});

    Log::write(
        u"Refused:\n{\"token\": \"token-of-the-log-test\"} at https://host/check?access_key=abc today"_s);

    EXPECT_EQ(log.text(), u"Refused: {\"token\": \"***\"} at https://host/check?*** today\n"_s);
}
