#pragma once

#include "data/OfferDetail.h"
#include "screens/ThemedScreen.h"
#include "screens/offers/DetailScreen.h"
#include "ui/native/PdfView.h"

namespace tavolin {

/// One offer in full: its PDF document alone, or its pictures, terms, ways to redeem, place and cards.
class OfferScreen : public ThemedScreen<OfferScreen, DetailScreen> {
    Q_OBJECT
public:
    static constexpr QLatin1StringView SHOW_WEBSITE{"showWebsite"};
    static constexpr QLatin1StringView SHOW_LOCATION_MAP{"showLocationMap"};

    void destroyPDF();

protected:
    void initialize() override;
    std::unique_ptr<ui::Header> customHeaderFactory() override;
    void onBackButton() override;
    void onLoaderComplete(const QByteArray& body) override;

private:
    void showPDF();
    void addTitleRow();
    void addDescriptions();
    void addOfferDetails();
    void addContactButtons(ui::Container& section);
    void addLocation();
    void addEligibleCards();
    void addOfferFeedback();

    void showWebsite();
    void showLocationMap();

    OfferDetail _data;
    ui::PdfView* _view = nullptr;
};

} // namespace tavolin
