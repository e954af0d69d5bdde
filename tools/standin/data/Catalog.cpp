/*
 * Fills the catalogue of banks and card products with a fixed sample set, and can lengthen it with
 * generated rows. A product refers to its bank through bankId and to a network's own product
 * through parentId, both plain ids with 0 for none. Generated rows go on the end and take the id
 * after the last one, so the last row of each list has to carry its highest id.
 */
#include "standin/data/Catalog.h"

#include "standin/Samples.h"

using namespace Qt::StringLiterals;

namespace standin {

// Issued cards name a network's own product as their parent: Pearl Voyager, with parent 8,
// descends from Premium MasterCard and so opens lounges.
Catalog::Catalog()
    : banks{
        {sample::duneBank, u"Dune Bank"_s, u"AE"_s, u"landscape"_s, 0xB9772E},
        {2, u"Pearl Coast Bank"_s, u"AE"_s, u"waves"_s, 0x1F7A8C},
        {3, u"Falcon Crest Bank"_s, u"AE"_s},
        {4, u"Oasis Savings"_s, u"AE"_s},
        {5, u"Red Sands Bank"_s, u"SA"_s, u"wb_twilight"_s, 0xB5483F},
        {6, u"Date Palm Savings"_s, u"SA"_s},
        {7, u"Lagoon Bank"_s, u"QA"_s, u"sailing"_s, 0x8B346F},
        {8, u"Papyrus Bank"_s, u"EG"_s, u"grass"_s, 0x3F7D5C},
        {9, u"Two Tides Bank"_s, u"BH"_s},
        {10, u"Frankincense Trust"_s, u"OM"_s},
        {11, u"Rose Canyon Bank"_s, u"JO"_s},
        {12, u"Dhow Harbour Bank"_s, u"KW"_s},
    }
    // The products 2, 4, 8 and 12 open lounges, and so do their children.
    , products{
          {1, u"Everyday Visa"_s, u"VI"_s},
          {2, u"Premium Visa"_s, u"VI"_s},
          {4, u"Prestige Visa"_s, u"VI"_s},
          {5, u"Everyday MasterCard"_s, u"MC"_s},
          {8, u"Premium MasterCard"_s, u"MC"_s},
          {9, u"Everyday American Express"_s, u"AE"_s},
          {12, u"Premium American Express"_s, u"AE"_s},
          {sample::duneGold, u"Dune Gold"_s, u"VI"_s, sample::duneBank, 1},
          {sample::dunePlatinum, u"Dune Platinum"_s, u"VI"_s, sample::duneBank, 2},
          {103, u"Dune Horizon"_s, u"VI"_s, sample::duneBank, 4, 0xB9572E},
          {104, u"Dune Everyday"_s, u"MC"_s, sample::duneBank, 5},
          {201, u"Pearl Classic"_s, u"VI"_s, 2, 1},
          {202, u"Pearl Voyager"_s, u"MC"_s, 2, 8, 0x1F7A8C},
          {203, u"Pearl Reserve"_s, u"AE"_s, 2, 12, 0x39406B},
          {301, u"Falcon Cashback"_s, u"MC"_s, 3, 5},
          {501, u"Red Sands Classic"_s, u"VI"_s, 5, 1},
          {502, u"Red Sands Summit"_s, u"VI"_s, 5, 4, 0xB5483F},
          {701, u"Lagoon Classic"_s, u"VI"_s, 7, 1},
          {702, u"Lagoon Traveller"_s, u"MC"_s, 7, 8, 0x8B346F},
          {801, u"Papyrus Gold"_s, u"VI"_s, 8, 1},
          {802, u"Papyrus Delta"_s, u"MC"_s, 8, 8, 0x3F7D5C},
          {.id = sample::tavolinCard, .name = u"Tavolin Card"_s, .artColor = 0xE54252},
          {902, u"Palm Walk Privilege"_s},
          {903, u"Good Neighbour Club"_s},
      }
{
}

void Catalog::addBulk(int bankCount, int productCount)
{
    const QString providers[] = {u"VI"_s, u"MC"_s, u"AE"_s};
    // Read before the loop, since last() moves with each append; on the sample set it is 13.
    const int firstBank = banks.last().id + 1;
    for (int id = firstBank; id < firstBank + bankCount; ++id)
        banks.append({id, u"Bank %1"_s.arg(id), u"AE"_s});
    for (int i = 0; i < productCount; ++i) {
        const int id = products.last().id + 1;
        // The products go round the new banks: addBulk(2, 5) on the sample set adds banks 13 and
        // 14 and products 904 to 908, at banks 13, 14, 13, 14, 13. Without new banks they join
        // sample::duneBank, which also avoids a remainder by zero.
        const int bankId = bankCount > 0 ? firstBank + i % bankCount : sample::duneBank;
        products.append({id, u"Product %1"_s.arg(id), providers[i % 3], bankId});
    }
}

} // namespace standin
