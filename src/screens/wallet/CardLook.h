#pragma once

#include <QString>

namespace tavolin {

/// What a card form shows above its Save button: the colour block, or the card-art holder in its place.
struct CardLook {
    bool showsArt = false;
    /// While it is empty, the holder shows its placeholder.
    QString imageFile;

    /// For a chosen product: its art if it has any.
    static CardLook of(const QString& imageFile) { return {!imageFile.isEmpty(), imageFile}; }

    bool operator==(const CardLook&) const = default;
};

} // namespace tavolin
