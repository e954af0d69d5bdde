/*
 * Wraps single JSON values in an object under the key "x" and checks what each typed reader makes
 * of them. A value that does not fit gives an empty result or is left out of a list, and the other
 * entries are still read.
 */
#include "data/JsonObject.h"
#include "support/Printers.h"

using tavolin::JsonObject;

namespace {

JsonObject holding(const QByteArray& value)
{
    return JsonObject::parse("{\"x\":" + value + '}').value();
}

} // namespace

TEST(JsonObject, ReadsEachKindOfValueAsFarAsItMakesSense)
{
    // Members left out of a case expect a null text, no integer and no flag. 0.25 is no integer
    // but counts as true, and 9007199254740993 exceeds an int yet keeps each digit as text.
    const struct {
        QByteArray json;
        QString text;
        std::optional<int> integer;
        std::optional<bool> flag;
    } cases[] = {
        {"null"},
        {"[1]"},
        {"{}"},
        {"\"\"", u""_s},
        {"\"nan\"", u"nan"_s},
        {"0", u"0"_s, 0, false},
        {"14487552", u"14487552"_s, 14487552, true},
        {"\"12\"", u"12"_s, 12, true},
        {"0.25", u"0.25"_s, {}, true},
        {"9007199254740993", u"9007199254740993"_s, {}, true},
        {"false", u"false"_s, {}, false},
        {"\"True\"", u"True"_s, {}, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.json.toStdString());
        const JsonObject json = holding(expected.json);
        EXPECT_EQ(json.text(u"x"), expected.text);
        // QString treats null and empty as equal, so the difference between a missing text and ""
        // needs a check of its own.
        EXPECT_EQ(json.text(u"x").isNull(), expected.text.isNull());
        EXPECT_EQ(json.integer(u"x"), expected.integer);
        EXPECT_EQ(json.flag(u"x"), expected.flag);
    }
}

TEST(JsonObject, LeavesOutWhatDoesNotFit)
{
    const JsonObject mixed = holding(R"([{"id": 1}, null, "a", 2])");
    EXPECT_EQ(mixed.objects(u"x").value().size(), 1);
    // The number 2 is taken as text, while the object and the null are skipped.
    EXPECT_EQ(mixed.texts(u"x"), (QStringList{u"a"_s, u"2"_s}));
    EXPECT_FALSE(mixed.object(u"x"));
    EXPECT_FALSE(mixed.objects(u"absent"));

    // An address with the file scheme is refused, and blanks around a web address are cut off.
    EXPECT_EQ(holding("\"file:///etc/passwd\"").webAddress(u"x"), QUrl());
    EXPECT_EQ(holding("\" https://a.example/b \"").webAddress(u"x"), QUrl(u"https://a.example/b"_s));
}
