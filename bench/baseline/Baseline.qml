// What Tavolin is measured against: a category list as one would write it with Qt's stock controls.
import QtQuick
import QtQuick.Controls.Basic

ApplicationWindow {
    id: window

    required property string server

    width: 375
    height: 667
    visible: true

    header: ToolBar {
        ToolButton {
            text: "Menu"
            onClicked: menu.open()
        }
        Label {
            anchors.centerIn: parent
            text: "Dine"
            font.pixelSize: 20
        }
    }

    Drawer {
        id: menu
        width: window.width / 2
        height: window.height

        ListView {
            anchors.fill: parent
            model: ["Home", "My Cards", "Account", "Notifications", "Settings", "Contact Us"]
            delegate: ItemDelegate {
                required property string modelData
                width: menu.width
                text: modelData
            }
        }
    }

    StackView {
        anchors.fill: parent

        initialItem: ListView {
            objectName: "offers"
            clip: true
            reuseItems: true
            model: 100
            ScrollIndicator.vertical: ScrollIndicator {}

            delegate: ItemDelegate {
                id: row

                required property int index

                width: window.width
                height: 104

                Image {
                    x: 12; y: 10; width: 64; height: 64
                    source: `${window.server}/media/logos/${row.index + 1}.png`
                    fillMode: Image.PreserveAspectFit
                }
                Label {
                    x: 12; y: 76; width: 64
                    text: `${row.index}.5 km`
                    font.pixelSize: 14
                    horizontalAlignment: Text.AlignHCenter
                }
                Column {
                    x: 86; y: 10; width: 262
                    spacing: 2

                    Line {
                        text: `Merchant number ${row.index}`
                        font.pixelSize: 18
                        font.bold: true
                    }
                    Line { text: `${row.index % 50}% off the whole bill` }
                    Line {
                        text: `Dune Bank ${row.index % 7}`
                        font.bold: true
                    }
                }
            }
        }
    }

    component Line: Label {
        width: parent.width
        font.pixelSize: 16
        elide: Text.ElideRight
    }
}
