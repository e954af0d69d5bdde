#pragma once

#include "display/TweenEngine.h"
#include "ui/native/WebView.h"

#include <QGeoCoordinate>
#include <QJsonObject>

namespace ui {

/// A map that pans and zooms: Leaflet in a web view. It takes orders once it has reported `created`, and
/// ignores any about a position that is not valid. Every text is shown as text.
class MapView : public DisplayObject {
    Q_OBJECT
public:
    struct Tiles {
        QString address; ///< With {z}, {x} and {y} in it.
        QString attribution;
    };

    /// It drops onto the map, and a tap opens a window with its title and snippet.
    struct Marker {
        QGeoCoordinate position;
        QString title;
        QString snippet;
    };

    explicit MapView(const Tiles& tiles);

    void centerOn(const QGeoCoordinate& position, int zoom, display::Seconds duration);
    void addMarker(const Marker& marker);

    /// Puts the user's dot there, or moves it.
    void showUserLocation(const QGeoCoordinate& position);

    /// The button centres the map on the user, and is disabled until the user's location is shown.
    void showMyLocationButton();

signals:
    void created();

protected:
    void layout() override;

private:
    void call(const QString& function, const QJsonObject& argument = {});
    void callAt(const QGeoCoordinate& position, const QString& function, QJsonObject argument = {});

    WebView* _page;
};

} // namespace ui
