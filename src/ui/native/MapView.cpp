/*
 * Drives a Leaflet page inside a web view. The constructor loads one self-contained document; when
 * that first completes, the page becomes visible, createMap runs with the tile source, and created
 * is emitted. Each later order turns into one script call with a single JSON object, and orders
 * about a place pass through callAt, which adds the coordinates. Nothing is queued here, so
 * callers have to wait for created.
 */
#include "ui/native/MapView.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

QString resource(const QString& name)
{
    QFile file(u":/map/"_s + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// All in one document, as a phone's web view cannot read the program's resources.
QString mapDocument()
{
    // One arg call fills %1 to %3 in a single pass. Chained calls would also replace such marks
    // inside the stylesheet or the scripts.
    return resource(u"map.html"_s)
        .arg(resource(u"leaflet.css"_s), resource(u"leaflet.min.js"_s), resource(u"map.js"_s));
}

} // namespace

MapView::MapView(const Tiles& tiles)
    : _page(attach(std::make_unique<WebView>()))
{
    _page->setVisible(false);
    const auto createMap = [this, tiles] {
        _page->setVisible(true);
        call(u"createMap"_s, {{u"tiles"_s, tiles.address}, {u"attribution"_s, tiles.attribution}});
        emit created();
    };
    // Connected before the load begins, and for one completion only, so that a later one cannot
    // create the map twice.
    connect(_page, &WebView::complete, this, createMap, Qt::SingleShotConnection);
    _page->loadHtml(mapDocument());
}

void MapView::centerOn(const QGeoCoordinate& position, int zoom, display::Seconds duration)
{
    callAt(position, u"centerOn"_s, {{u"zoom"_s, zoom}, {u"duration"_s, duration.count()}});
}

void MapView::addMarker(const Marker& marker)
{
    callAt(marker.position, u"addMarker"_s, {{u"title"_s, marker.title}, {u"snippet"_s, marker.snippet}});
}

void MapView::showUserLocation(const QGeoCoordinate& position)
{
    callAt(position, u"showUserLocation"_s);
}

void MapView::showMyLocationButton()
{
    call(u"showMyLocationButton"_s);
}

void MapView::layout()
{
    _page->place(boundingRect());
}

/// The argument travels as JSON, so no text in it can become script.
void MapView::call(const QString& function, const QJsonObject& argument)
{
    const QByteArray json = QJsonDocument(argument).toJson(QJsonDocument::Compact);
    _page->runScript(u"%1(%2)"_s.arg(function, QString::fromUtf8(json)));
}

void MapView::callAt(const QGeoCoordinate& position, const QString& function, QJsonObject argument)
{
    if (!position.isValid())
        return;
    // Latitude comes first, and the script has to read the pair in that order.
    argument.insert(u"position"_s, QJsonArray{position.latitude(), position.longitude()});
    call(function, argument);
}

} // namespace ui
