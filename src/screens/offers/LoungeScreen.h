#pragma once

#include "data/LoungeDetail.h"
#include "screens/ThemedScreen.h"
#include "screens/offers/DetailScreen.h"

namespace tavolin {

/// One airport lounge: its pictures, its facilities, where it is and on what terms.
class LoungeScreen : public ThemedScreen<LoungeScreen, DetailScreen> {
    Q_OBJECT
protected:
    void initialize() override;
    std::unique_ptr<ui::Header> customHeaderFactory() override;
    void onLoaderComplete(const QByteArray& body) override;

private:
    void addLoungeTitle(const LoungeDetail& lounge);
    void addLoungeFacilities(const LoungeDetail& lounge);
    void addLoungeFeatures(const LoungeDetail& lounge);
};

} // namespace tavolin
