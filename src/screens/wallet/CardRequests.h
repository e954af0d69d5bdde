#pragma once

// The requests of the card forms. Each runs to its end and tells the user whatever becomes of its form; only
// the callback goes with the owner.

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <optional>

namespace tavolin {

enum class Catalogues { Cards, BanksAndCards };

bool areLoaded(Catalogues needed);

/// For catalogues that are not all loaded. After the banks the cards are always fetched, held or not.
void loadCatalogues(Catalogues needed, QObject* owner, std::function<void(bool loaded)> handler);

/// Changes the saved card with this id, or without one adds a card.
void saveCard(std::optional<int> id, const QJsonObject& body, const QString& progressMessage, QObject* owner,
              std::function<void()> onSaved);

void deleteCard(int id, QObject* owner, std::function<void()> onDeleted);

} // namespace tavolin
