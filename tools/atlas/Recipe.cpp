/*
 * Looks up a recipe's settings and fills in the references within their values. References are
 * resolved on reading rather than on storing, so a setting replaced through a changed copy also
 * alters every value that refers to it.
 */
#include "atlas/Recipe.h"

#include "atlas/Failure.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace atlas {

Recipe::Recipe(Settings settings)
    : _settings(std::move(settings))
{
}

QString Recipe::key() const
{
    return text(has(u"key"_s) ? u"key"_s : u"name"_s);
}

QString Recipe::text(const QString& setting) const
{
    return expand(unexpanded(setting));
}

QList<int> Recipe::numbers(const QString& setting, int count) const
{
    QList<int> numbers;
    bool valid = true;
    for (const auto& word : text(setting).split(u',')) {
        // Once a word fails, the rest are skipped; a later good number would otherwise set the
        // flag back to true.
        if (valid)
            numbers.append(word.toInt(&valid));
    }
    if (!valid || numbers.size() != count)
        throw Failure(u"'%1' takes %2 whole number(s)"_s.arg(setting).arg(count));
    return numbers;
}

Recipe Recipe::with(const Settings& changes) const
{
    auto settings = _settings;
    settings.insert(changes);
    return Recipe(settings);
}

QString Recipe::expand(const QString& text, int depth) const
{
    static const QRegularExpression reference(uR"(\$\{([\w-]+)\})"_s);
    // A chain without a loop is no longer than the number of settings. With a=${b} and b=${a},
    // reading a reaches depth 3, which is more than 2, and throws.
    if (depth > _settings.size())
        throw Failure(u"'%1' refers to itself"_s.arg(text));

    QString result;
    qsizetype copied = 0;
    for (const auto& match : reference.globalMatch(text)) {
        result += text.sliced(copied, match.capturedStart() - copied);
        // The inserted value is expanded in its turn, so references may be nested.
        result += expand(unexpanded(match.captured(1)), depth + 1);
        copied = match.capturedEnd();
    }
    return result + text.sliced(copied);
}

QString Recipe::unexpanded(const QString& setting) const
{
    if (!has(setting))
        throw Failure(u"'%1' is not set"_s.arg(setting));
    return _settings.value(setting);
}

} // namespace atlas
