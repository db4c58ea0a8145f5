// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.4

// Components for recyclers the test creates and destroys one by one.
Item {
    id: root
    width: 300
    height: 300

    property int created: 0
    property int destroyed: 0
    property int pooledCount: 0
    property int reusedCount: 0

    property Component rowA: Component {
        Item {
            property string kind: "A"
            property int serial: 0
            property var recycler: delegateRecycler
            implicitWidth: 100
            implicitHeight: 30
            Component.onCompleted: serial = ++root.created
            Component.onDestruction: root.destroyed++
            DelegateRecycler.onPooled: root.pooledCount++
            DelegateRecycler.onReused: root.reusedCount++
        }
    }
    // Shows the row values it is given.
    property Component rowShowing: Component {
        Item {
            property int shownIndex: index
            property var shownModelData: modelData
            property string shownModelName: model ? model.objectName : ""
            implicitWidth: 100
            implicitHeight: 30
        }
    }
    property Component showingRecycler: Component {
        DelegateRecycler {
            sourceComponent: root.rowShowing
        }
    }
    property Component rowB: Component {
        Item {
            property string kind: "B"
            implicitWidth: 50
            implicitHeight: 20
        }
    }
    // Instances that hand their recycler another component as soon as they are shown.
    property int switchersAlive: 0
    property Component switchOnCompletion: Component {
        Item {
            property string kind: "switching"
            Component.onCompleted: {
                root.switchersAlive++
                delegateRecycler.sourceComponent = root.rowB
            }
            Component.onDestruction: root.switchersAlive--
        }
    }
    property Component switchOnReuse: Component {
        Item {
            property string kind: "switching"
            Component.onCompleted: root.switchersAlive++
            Component.onDestruction: root.switchersAlive--
            DelegateRecycler.onReused: delegateRecycler.sourceComponent = root.rowB
        }
    }
    property Component recyclerB: Component {
        DelegateRecycler {
            sourceComponent: root.rowB
        }
    }
    property Component notAnItem: Component {
        QtObject {}
    }
    property Component recycler: Component {
        DelegateRecycler {
            sourceComponent: root.rowA
        }
    }
    property Component fixedWidthRecycler: Component {
        DelegateRecycler {
            width: 150
            sourceComponent: root.rowA
        }
    }
    property Component holder: Component {
        Item {}
    }
    property Component emptyRecycler: Component {
        DelegateRecycler {}
    }
    property Component innerComponentRecycler: Component {
        DelegateRecycler {
            sourceComponent: inner
            Component {
                id: inner
                Item {}
            }
        }
    }
}
