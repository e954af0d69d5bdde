/*
 * Reads fields from a JSON body and notes what is wrong without stopping, so that a caller can
 * read everything and then ask isValid() once. A reader returns its value even when a check fails,
 * so results count only if the form is valid. The first complaint about a field stays, which lets
 * the blank check in text() win over the stricter checks that follow it. A body of another type
 * leaves no fields and makes the form invalid from the start.
 */
#include "standin/routes/Form.h"

#include <QJsonArray>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace standin {

Form::Form(const Request& request)
{
    if (request.header("Content-Type").startsWith(u"application/json"))
        _fields = request.json();
    else
        check(false, u"detail", u"The body must be sent as application/json."_s);
}

bool Form::has(QStringView field) const
{
    // Null counts as missing, but an empty text counts as present.
    return !value(field).isUndefined() && !value(field).isNull();
}

QString Form::text(QStringView field)
{
    // A value that is not a string, such as a number, reads as empty and is reported as blank.
    const QString text = value(field).toString();
    // The application shows a message without its key, so the message names the field.
    QString name = field.toString().replace(u'_', u' ').remove(u'1');
    // "new_password1" is called "new password", and "new_password2" is called "repeated new
    // password".
    if (name.endsWith(u'2'))
        name = u"repeated "_s + name.chopped(1);
    check(!text.trimmed().isEmpty(), field, u"The %1 may not be blank."_s.arg(name));
    return text;
}

QString Form::email(QStringView field)
{
    static const QRegularExpression address(uR"(\A[^@\s]+@[^@\s.]+(\.[^@\s.]+)+\z)"_s);
    const QString email = text(field);
    check(address.match(email).hasMatch(), field, u"Enter a valid email address."_s);
    return email;
}

QString Form::choice(QStringView field, const QStringList& choices)
{
    const QString choice = text(field);
    check(choices.contains(choice), field, u"\"%1\" is not a valid choice."_s.arg(choice));
    return choice;
}

QDate Form::date(QStringView field)
{
    // Parts that are not numbers become 0, which is no valid year, month or day, so isValid()
    // catches them as it does a 30 February.
    const QStringList parts = text(field).split(u'-');
    const QDate date =
        parts.size() == 3 ? QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()) : QDate();
    check(date.isValid(), field, u"Enter a valid date."_s);
    return date;
}

void Form::check(bool holds, QStringView field, const QString& message)
{
    if (!holds && !_errors.contains(field))
        _errors[field] = QJsonArray{message};
}

} // namespace standin
