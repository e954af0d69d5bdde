#include "display/TextFormat.h"

namespace display {

QFont TextFormat::toFont() const
{
    QFont result;
    if (!font.isEmpty())
        result.setFamily(font);
    result.setPixelSize(size);
    result.setWeight(bold ? QFont::Bold : QFont::Medium); // A family without a medium face gives its regular.
    result.setHintingPreference(
        QFont::PreferNoHinting); // So that text measures as it is drawn, at any scale.
    return result;
}

} // namespace display
