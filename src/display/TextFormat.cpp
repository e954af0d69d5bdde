#include "display/TextFormat.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace display {

// The files of two weights need not agree on a family name, so bold text first looks for "<family> Bold".
QFont TextFormat::toFont() const
{
    QFont result;
    if (!font.isEmpty())
        result.setFamilies(bold ? QStringList{font + u" Bold"_s, font} : QStringList{font});
    result.setPixelSize(size);
    result.setBold(bold);
    // So that text measures as it is drawn, at any scale.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

} // namespace display
