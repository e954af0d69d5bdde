// What ui::MapView calls. Leaflet reads a string as markup, so every text goes through `textElement`.
'use strict';

const STREET_ZOOM = 14;
const APPROACH_LEVELS = 2;

const myLocationButton = fromTemplate('my-location');
let map;
let userDot;

function fromTemplate(id) {
    return document.importNode(document.getElementById(id).content.firstElementChild, true);
}

function textElement(tag, text) {
    return Object.assign(document.createElement(tag), { textContent: text });
}

function createMap({ tiles, attribution }) {
    map = L.map('map').setView([20, 0], 1);
    map.attributionControl.setPrefix('Leaflet');
    L.tileLayer(tiles, { attribution: textElement('span', attribution).innerHTML }).addTo(map);
}

// Starts close by: a flight across the world would fetch the tiles of every level on its way.
function centerOn({ position, zoom, duration }) {
    map.invalidateSize();
    map.setView(position, zoom - APPROACH_LEVELS, { animate: false });
    map.flyTo(position, zoom, { duration });
}

function addMarker({ position, title, snippet }) {
    const icon = L.divIcon({
        html: fromTemplate('pin').outerHTML,
        className: 'marker',
        iconSize: [30, 42],
        iconAnchor: [15, 42],
        popupAnchor: [0, -38],
    });
    const content = L.DomUtil.create('div', 'window');
    content.append(textElement('strong', title), textElement('span', snippet));
    L.marker(position, { icon, title }).bindPopup(content, { maxWidth: 220 }).addTo(map);
}

function showUserLocation({ position }) {
    const icon = L.divIcon({ className: 'user', iconSize: [18, 18] });
    userDot ??= L.marker(position, { icon, interactive: false, keyboard: false, zIndexOffset: -1000 }).addTo(map);
    userDot.setLatLng(position);
    myLocationButton.disabled = false;
}

function showMyLocationButton() {
    L.DomEvent.disableClickPropagation(myLocationButton);
    myLocationButton.onclick = () => map.setView(userDot.getLatLng(), Math.max(map.getZoom(), STREET_ZOOM));
    Object.assign(L.control({ position: 'topright' }), { onAdd: () => myLocationButton }).addTo(map);
}
