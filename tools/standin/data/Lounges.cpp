/*
 * Supplies the fixed list of sample airport lounges and works out the facilities of each. A lounge
 * stores only a number of facilities, and that number is the length of the piece cut from the
 * front of one shared table. The order of that table therefore decides what every lounge offers.
 */
#include "standin/data/Lounges.h"

using namespace Qt::StringLiterals;

namespace standin {

// Two lounges with the same count have the same facilities. A count of 3 gives Wi-Fi, refreshments
// and air conditioning; 9 reaches as far as the bar.
QList<Facility> Lounge::facilities() const
{
    // The commonest come first. The application has no icon for the last.
    static constexpr Facility FACILITIES[] = {
        {"Wifi", "Wi-Fi"},
        {"Refresh", "Refreshments"},
        {"Aircon", "Air conditioning"},
        {"Fltinfo", "Flight information"},
        {"Tv", "Television"},
        {"Disable", "Step-free access"},
        {"Shower", "Showers"},
        {"Newsmag", "Newspapers"},
        {"Alcohol", "Bar"},
        {"Internt", "Computers"},
        {"Conf", "Meeting room"},
        {"Tel", "Telephone"},
        {"Cnn", "News channels"},
        {"Fax", "Fax"},
        {"Quiet", "Quiet room"},
    };
    // The count must lie between 0 and 15, the length of the table, or the range would run past
    // its end. Horizon Lounge has 15 and so is the one that shows the entry without an icon.
    return {FACILITIES, FACILITIES + facilityCount};
}

const QList<Lounge>& lounges()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The two numbers that close a row are pictureCount and facilityCount. Transit Corner is the
    // sparse case, with no terminal, pictures or facilities.
    static const QList<Lounge> LOUNGES{
        {1, u"Horizon Lounge"_s, u"AE"_s, u"Dubai International"_s, u"DXB"_s, u"Terminal 1"_s,
         u"Airside, on the upper level of Concourse D. After security, take the lift beside Gate 12."_s, 3,
         15},
        {2, u"The Windtower Club"_s, u"AE"_s, u"Dubai International"_s, u"DXB"_s, u"Terminal 3"_s,
         u"Airside, opposite Gate 21 in Concourse B."_s, 2, 9},
        {3, u"Mangrove Lounge"_s, u"AE"_s, u"Abu Dhabi International"_s, u"AUH"_s, u"Terminal A"_s,
         u"Airside, on the mezzanine above the central garden."_s, 3, 12},
        {4,
         u"Transit Corner"_s,
         u"AE"_s,
         u"Fujairah International"_s,
         u"FJR"_s,
         {},
         u"In the departure hall, beside the cafe."_s,
         0,
         0},
        {5, u"Starlight Lounge"_s, u"AE"_s, u"Sharjah International"_s, u"SHJ"_s, u"Main Terminal"_s,
         u"Airside, to the left after passport control."_s, 1, 6},
        {6, u"The Quiet Wing"_s, u"AE"_s, u"Al Maktoum International"_s, u"DWC"_s, u"Passenger Terminal"_s,
         u"Airside, at the far end of the shops."_s, 2, 6},
        {7, u"Oryx Rest"_s, u"AE"_s, u"Ras Al Khaimah International"_s, u"RKT"_s, u"Departures"_s,
         u"Airside, next to Gate 2."_s, 1, 3},
        {8, u"Caravan Lounge"_s, u"SA"_s, u"King Khalid International"_s, u"RUH"_s, u"Terminal 5"_s,
         u"Airside, one floor above the fountain."_s, 3, 8},
        {9, u"Coral Gate Lounge"_s, u"SA"_s, u"King Abdulaziz International"_s, u"JED"_s, u"Terminal 1"_s,
         u"Airside, between Gates 14 and 16."_s, 2, 6},
        {10, u"Sea Breeze Lounge"_s, u"QA"_s, u"Hamad International"_s, u"DOH"_s, u"South Node"_s,
         u"Airside, by the escalators to Concourse A."_s, 3, 12},
        {11, u"Felucca Lounge"_s, u"EG"_s, u"Cairo International"_s, u"CAI"_s, u"Terminal 2"_s,
         u"Airside, on the second floor near Gate E3."_s, 2, 9},
    };
    return LOUNGES;
}

} // namespace standin
