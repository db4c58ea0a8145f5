// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import org.zeq.lumorana 2.20 as Lumo

/*!
    \qmltype FlexColumn
    \ingroup lumorana-layout
    \inqmlmodule org.zeq.lumorana
    \since 2.14
    \brief A column that keeps its children to a readable width, centred, with padding around them.

    On a narrow screen the children fill the width less \c padding; on a wide screen the column
    stays \c maximumWidth wide and is centred, so lines of text stay short enough to read.
    Children are laid out as in a ColumnLayout.

    \snippet FlexColumn.qml 0

    \shots FlexColumn

    \sa FormLayout, FormData, SizeGroup, Separator, ScenePosition, {Layout}
*/
ColumnLayout {
    id: root

    /*!
        \qmlproperty list<Object> FlexColumn::columnChildren
        The children, stacked as in a ColumnLayout.
    */
    default property alias columnChildren: inner.data
    /*! The widest the children's column gets. */
    property real maximumWidth: Lumo.Units.gridUnit * 50
    /*! The room around the children's column. */
    property real padding: Lumo.Units.largeSpacing
    /*!
        \qmlproperty real FlexColumn::innerSpacing
        The room between the children.
    */
    property alias innerSpacing: inner.spacing

    spacing: 0
    // In a layout the column takes the whole width, whatever its children's maximum: the
    // centring happens inside it.
    Layout.fillWidth: true
    Layout.maximumWidth: Number.POSITIVE_INFINITY

    ColumnLayout {
        id: inner
        spacing: Lumo.Units.largeSpacing
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumWidth: root.maximumWidth
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
        Layout.margins: root.padding
    }
}
