#pragma once

#include <QList>
#include <QRgb>
#include <QString>

#include <algorithm>

namespace standin {

/// The element with the given id, or null.
template <typename List>
auto* withId(List& list, int id)
{
    const auto found = std::ranges::find_if(list, [id](const auto& element) { return element.id == id; });
    return found == list.end() ? nullptr : &*found;
}

struct Bank {
    int id;
    QString name;
    QString country;
    QString icon; ///< Empty for a bank without a mark.
    QRgb color = 0;
};

/// A card product. Without a bank it is a network's own; without a provider too it is a special card.
struct Product {
    int id;
    QString name;
    QString provider;
    int bankId = 0;
    int parentId = 0;
    QRgb artColor = 0; ///< 0 for a product without card art.
};

/// The banks and their card products.
struct Catalog {
    Catalog();

    void addBulk(int bankCount, int productCount);

    QList<Bank> banks;
    QList<Product> products;
};

} // namespace standin
