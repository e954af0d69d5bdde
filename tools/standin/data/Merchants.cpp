/*
 * Holds the invented businesses behind the sample offers, in one constant table per category, and
 * hands out a view of the table asked for. sampleOffers walks a table from the top, so a row's
 * place decides much about its offer: the id, the distance from the city's centre, the cards that
 * earn it and whether it is featured. The first country uses every row, the others every second
 * one, starting with the first. Adding or removing a row therefore renumbers the offers that
 * follow, and can change which merchants the fixed sample ids mark as document or bare.
 */
#include "standin/data/Merchants.h"

namespace standin {
namespace {

// Rows follow the order of Merchant's members: name, icon, offer, about. These 26 give the first
// country offers 1 to 26 and each other country 13. addBulkOffers draws on this table too, taking
// row id % 26, so it must not be empty: offer 186 gets row 4, Little Lantern. Two names may begin
// with the same word, as the number in an offer's code can tell them apart: in the first country
// the pizza rows give PIZZA30 and PIZZA49.
constexpr Merchant DINE[] = {
    {"Saffron Terrace", "restaurant", "25% off dinner for two",
     "Slow-cooked Persian dishes on a rooftop above the old town."},
    {"The Copper Pot", "soup_kitchen", "Seasonal set menu at 30% off",
     "Stews, breads and family recipes from a small open kitchen."},
    {"Corner Karak", "emoji_food_beverage", "Second cup of tea free",
     "Spiced tea, poured from early until late."},
    {"Olive & Thyme", "eco", "20% off the whole bill",
     "Levantine mezze and charcoal grills in a shaded courtyard."},
    {"Little Lantern", "ramen_dining", "Two noodle bowls for one",
     "Hand-pulled noodles and broths that simmer overnight."},
    {"Pizza Piazzetta", "local_pizza", "Free starter with any pizza",
     "Thin, blistered pizza from a wood-fired oven."},
    {"Morning Heron", "local_cafe", "Coffee and pastry at half price",
     "A neighbourhood roastery with a long, sunny counter."},
    {"The Salted Net", "set_meal", "15% off the catch of the day",
     "Fish chosen at the dawn market and grilled to order."},
    {"Juniper Bakehouse", "bakery_dining", "A dozen pastries for ten",
     "Sourdough and butter pastries, baked all morning."},
    {"Ember Yard", "outdoor_grill", "20% off weekend barbecues",
     "Smoked brisket and flatbreads at long shared tables."},
    {"Cardamom House", "rice_bowl", "Lunch thali at 25% off", "Coastal curries with spices ground each day."},
    {"Snowdrift Gelato", "icecream", "An extra scoop with every cone",
     "Small batches of pistachio, date and mango gelato."},
    {"Bun Voyage", "lunch_dining", "Free fries with any burger", "Smashed burgers on soft potato buns."},
    {"Fig Tree Brunch Club", "brunch_dining", "Fourth guest brunches free",
     "A lazy weekend spread under the fig trees."},
    {"Pasta Marea", "dinner_dining", "20% off fresh pasta",
     "Pasta rolled by hand, with sauces from the sea."},
    {"Skewer Street", "kebab_dining", "15% off mixed grills",
     "Kebabs straight from the coals, with warm bread."},
    {"Green Ladle", "spa", "10% off salads and bowls", "Bright, seasonal plates from nearby farms."},
    {"Paper Crane Sushi", "bento", "Chef's box at 20% off",
     "A twelve-seat counter and a menu that changes daily."},
    {"Sugar Dune", "cake", "15% off celebration cakes", "Layer cakes and honey sweets, made to order."},
    {"Tapas del Faro", "tapas", "Five small plates for four",
     "Small plates and sunsets beside the lighthouse."},
    {"Sunny Side Diner", "egg_alt", "Breakfast for two at 30% off",
     "Eggs any way you like them, all day long."},
    {"Mint & Marble", "local_drink", "Two juices for one", "Cold-pressed juices and mint lemonade."},
    {"Night Owl Kitchen", "takeout_dining", "Free delivery after ten",
     "Comfort food for those who work late."},
    {"Harbour Table", "room_service", "Tasting menu at 20% off", "Seven courses with a view of the boats."},
    {"Pizza al Volo", "local_pizza", "Third slice free",
     "Square slices, cut with scissors and sold by weight."},
    {"The Reading Room Cafe", "coffee", "10% off afternoon tea",
     "Quiet tables, tall shelves and warm scones."},
};

// Offers 27 to 38 in the first country. Elsewhere only the rows at even indexes are used, so Azure
// Cove Resort, Starfield Desert Camp, Lateen Cruises, Highpath Treks, Featherlight Luggage Care
// and Coral Key Apartments appear and the rest do not. A leading article is dropped from the code:
// The Windtower Hotel, offer 32, gives WINDTOWER56.
constexpr Merchant TRAVEL[] = {
    {"Azure Cove Resort", "beach_access", "Stay three nights, pay for two",
     "Low white villas along a quiet private beach."},
    {"Swiftwing Air", "flight", "12% off return fares",
     "Direct flights to forty cities on three continents."},
    {"Starfield Desert Camp", "nights_stay", "25% off a night in the dunes",
     "Canvas suites, a campfire supper and a very dark sky."},
    {"Open Road Rentals", "directions_car", "Free upgrade on weekly hire",
     "New cars, delivered to your door or terminal."},
    {"Lateen Cruises", "sailing", "Sunset cruise for two at 30% off",
     "Two hours along the coast on a wooden dhow."},
    {"The Windtower Hotel", "hotel", "Free breakfast and late check-out",
     "Thirty rooms around a restored courtyard."},
    {"Highpath Treks", "hiking", "15% off guided mountain walks",
     "Small groups, local guides and cool morning starts."},
    {"Kerbside Chauffeurs", "local_taxi", "Two airport transfers a year",
     "A driver who waits, however late you land."},
    {"Featherlight Luggage Care", "luggage", "20% off bag delivery",
     "Your bags go ahead from home to hotel."},
    {"Farther Holidays", "public", "10% off package holidays",
     "Tailor-made trips, planned by people who have been."},
    {"Coral Key Apartments", "holiday_village", "18% off stays of a week",
     "Serviced flats two minutes from the sea."},
    {"Coastline Rail Tours", "train", "Children travel free", "Slow journeys with wide windows."},
};

// Offers 39 to 50 in the first country. The row sets the distance: Stillwater Spa lies 0.4 km from
// the centre and Blue Hour Diving, at rank 11, 0.4 + 0.37 * 11 = 4.47 km. In the other countries
// the list has six offers and ends at rank 5, 2.25 km out.
constexpr Merchant LIFESTYLE[] = {
    {"Stillwater Spa", "spa", "30% off all massages", "Steam, stone and silence in the middle of the city."},
    {"Northlight Cinema", "movie", "Two tickets for one",
     "New releases and old favourites in deep armchairs."},
    {"Pulse Yard Fitness", "fitness_center", "First month free", "Coached classes from six in the morning."},
    {"Seven Palms Golf", "golf_course", "40% off weekday green fees",
     "Eighteen floodlit holes beside the creek."},
    {"Lotus Loft Yoga", "self_improvement", "Ten classes for the price of seven",
     "A bright studio for beginners and regulars alike."},
    {"Splash Canyon", "pool", "25% off day passes", "Slides, waves and a very lazy river."},
    {"The Velvet Chair", "content_cut", "20% off cut and colour", "Unhurried styling for men and women."},
    {"Kiln & Canvas", "palette", "15% off pottery workshops",
     "Make something with your hands in one afternoon."},
    {"Baseline Racquet Club", "sports_tennis", "Second court hour free",
     "Tennis and padel, indoors and out."},
    {"Lamplight Theatre", "theater_comedy", "Early booking and 10% off",
     "Comedy, drama and music on a small stage."},
    {"Tailwind Cycles", "pedal_bike", "Half-price weekend hire",
     "Road and city bikes, with a route to match."},
    {"Blue Hour Diving", "scuba_diving", "20% off a first dive", "Calm reefs and patient instructors."},
};

// Offers 51 to 62 in the first country. The row also picks the cards there: Tin Robot Toys, at
// rank 7, goes to special cards, and Moonstone Atelier, at rank 9, to product 12 alone. In the
// other countries the ranks of this table stop at 5, so neither case arises.
constexpr Merchant RETAIL[] = {
    {"Linen & Loom", "checkroom", "20% off the new season", "Easy clothes in natural cloth, made to last."},
    {"Voltage Corner", "headphones", "10% off audio and phones", "Gadgets you can try before you buy."},
    {"Dog-Ear Books", "menu_book", "Third book free", "Two floors of books in five languages."},
    {"Amber Hour Watches", "watch", "Free engraving and 12% off", "Mechanical watches, sold and serviced."},
    {"Nest & Nook", "chair", "15% off furniture", "Simple pieces for small, bright homes."},
    {"Basket Lane Grocers", "shopping_basket", "5% back on groceries",
     "Fresh produce, delivered within the hour."},
    {"Petal Post", "local_florist", "Free delivery on bouquets",
     "Flowers cut this morning, at the door by noon."},
    {"Tin Robot Toys", "toys", "20% off games and toys", "Wooden trains, puzzles and things that fly."},
    {"Clearview Opticians", "visibility", "Second pair at half price",
     "Eye tests and frames for every face."},
    {"Moonstone Atelier", "diamond", "15% off silver jewellery", "Small collections, finished by hand."},
    {"Stride Sports", "directions_run", "25% off running shoes", "Fitted on a treadmill by people who run."},
    {"Shutter & Grain", "photo_camera", "10% off cameras and prints", "Cameras, lenses and same-day prints."},
};

// Offers 63 to 68 in the first country. With six rows the ranks stop at 5, so no offer here is for
// special cards or for product 12 alone. An icon may serve several merchants: Milepost Motor Cover
// shares directions_car with Open Road Rentals.
constexpr Merchant INSURANCE[] = {
    {"Safe Harbour Travel Cover", "flight_takeoff", "Free cover on trips you book",
     "Medical care, delays and lost bags, worldwide."},
    {"Keystone Home Cover", "home", "15% off contents insurance",
     "Your home and all in it, in one plain policy."},
    {"Milepost Motor Cover", "directions_car", "10% off, with roadside help",
     "Repairs at approved garages and a car meanwhile."},
    {"Evergreen Health", "favorite", "Free yearly check-up", "Family health plans with no forms to post."},
    {"Second Chance Protection", "verified_user", "Purchases covered for 90 days",
     "Repair or refund when something new breaks."},
    {"Whisker Shield", "pets", "Two months of pet cover free", "Vet bills paid directly, for cats and dogs."},
};

// Offers 69 to 74 in the first country, where the number in the code wraps: Bright Path Academy,
// offer 69, ends in 24 + 69 = 93, and Crisp Collar Laundry, offer 70, in 24 + 0 = 24. This is the
// last category of a country, so the second country begins at offer 75.
constexpr Merchant OTHER[] = {
    {"Bright Path Academy", "school", "15% off language courses", "Evening classes in groups of six."},
    {"Crisp Collar Laundry", "local_laundry_service", "20% off dry cleaning",
     "Collected today, back tomorrow."},
    {"Handy Heron", "handyman", "First call-out free",
     "Plumbers, painters and electricians who arrive on time."},
    {"Gleam Car Care", "local_car_wash", "Every fourth wash free", "A waterless wash wherever you park."},
    {"Paper Kite Couriers", "local_shipping", "25% off same-day parcels", "Across town in ninety minutes."},
    {"Commons Workspace", "laptop_mac", "A free day pass every month",
     "Quiet desks, fast internet and good coffee."},
};

} // namespace

// The span points straight into the constant tables, so no merchant is copied and it stays valid
// for the whole run. Its length comes from the array, so a table can grow without a count to
// update.
std::span<const Merchant> merchants(Category category)
{
    // There is no default case, which lets the compiler warn when a category is added without a
    // table.
    switch (category) {
    case Category::Dine:
        return DINE;
    case Category::Travel:
        return TRAVEL;
    case Category::Lifestyle:
        return LIFESTYLE;
    case Category::Retail:
        return RETAIL;
    case Category::Insurance:
        return INSURANCE;
    case Category::Other:
        return OTHER;
    }
    // Reached only by a value outside the enumeration, such as Category(6) made from a number. A
    // loop over the empty span does nothing.
    return {};
}

} // namespace standin
