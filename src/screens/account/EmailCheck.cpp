/*
 * Cuts the text at its last at sign and checks both sides by simple scans. The left side must be a
 * quoted string or dot-separated atoms, the right side a bracketed group of four numbers or a host
 * name. Both rest on consistsOf, which turns down empty text.
 */
#include "screens/account/EmailCheck.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace tavolin {

namespace {

bool isDigit(QChar c)
{
    // ASCII digits only; QChar::isDigit would also take those of other scripts.
    return c >= u'0' && c <= u'9';
}

bool isLetter(QChar c)
{
    return c.unicode() < 0x80 && c.isLetter();
}

bool isLabelCharacter(QChar c)
{
    return isLetter(c) || isDigit(c) || c == u'-';
}

bool isAtomCharacter(QChar c)
{
    return !QStringView(u"<>()[]\\.,;:@\" \t\n\r\f").contains(c);
}

bool consistsOf(QStringView text, bool (*allowed)(QChar))
{
    return !text.isEmpty() && std::ranges::all_of(text, allowed);
}

template <typename Test>
bool everyDottedPart(QStringView text, Test test)
{
    // Splitting keeps empty parts, so "a..b" gives "a", "" and "b", and the empty one fails the
    // callers' tests.
    return std::ranges::all_of(text.split(u'.'), test);
}

std::optional<QStringView> between(QChar opening, QStringView text, QChar closing)
{
    // At least one character must stand inside. A bare pair of quotes is therefore not a quoted
    // part, and then fails as an atom too.
    if (text.size() < 3 || text.front() != opening || text.back() != closing)
        return std::nullopt;
    return text.sliced(1).chopped(1);
}

bool isLocalPart(QStringView text)
{
    if (const auto quoted = between(u'"', text, u'"'))
        return !quoted->contains(u'\n') && !quoted->contains(u'\r');
    return everyDottedPart(text, [](QStringView atom) { return consistsOf(atom, isAtomCharacter); });
}

bool isDottedQuad(QStringView text)
{
    const auto isGroup = [](QStringView group) { return group.size() <= 3 && consistsOf(group, isDigit); };
    return text.count(u'.') == 3 && everyDottedPart(text, isGroup);
}

bool isHostName(QStringView text)
{
    const qsizetype lastDot = text.lastIndexOf(u'.');
    // Without a dot, lastDot is -1 and the slice starts at 0, which is still in range; the next
    // line then turns the text down.
    const QStringView finalLabel = text.sliced(lastDot + 1);
    return lastDot >= 0 && finalLabel.size() >= 2 && consistsOf(finalLabel, isLetter)
        && everyDottedPart(text, [](QStringView label) { return consistsOf(label, isLabelCharacter); });
}

bool isDomain(QStringView text)
{
    const auto literal = between(u'[', text, u']');
    return literal ? isDottedQuad(*literal) : isHostName(text);
}

} // namespace

bool isValidEmail(QStringView email)
{
    // A quoted local part may hold at signs, but no domain does.
    const qsizetype at = email.lastIndexOf(u'@');
    return at >= 0 && isLocalPart(email.first(at)) && isDomain(email.sliced(at + 1));
}

} // namespace tavolin
