import QtQuick 2.15
import org.zeq.lumorana 2.16 as Lumo

// The default colours of the bundle: a calm slate text on light surfaces with a teal accent.
Lumo.BasicThemeDefinition {
    textColor: "#263238"
    disabledTextColor: "#99263238"
    highlightColor: "#00897b"
    highlightedTextColor: "#ffffff"
    backgroundColor: "#eceff1"
    alternateBackgroundColor: "#cfd8dc"
    focusColor: "#00897b"
    hoverColor: "#26a69a"
    activeTextColor: "#00796b"
    activeBackgroundColor: "#00796b"
    linkColor: "#00796b"
    linkBackgroundColor: "#00796b"
    visitedLinkColor: "#6a1b9a"
    visitedLinkBackgroundColor: "#6a1b9a"
    negativeTextColor: "#c62828"
    negativeBackgroundColor: "#ef9a9a"
    neutralTextColor: "#e65100"
    neutralBackgroundColor: "#ffcc80"
    positiveTextColor: "#2e7d32"
    positiveBackgroundColor: "#a5d6a7"

    buttonTextColor: "#263238"
    buttonBackgroundColor: "#f5f7f8"
    buttonAlternateBackgroundColor: "#cfd8dc"
    buttonHoverColor: "#26a69a"
    buttonFocusColor: "#00897b"

    viewTextColor: "#263238"
    viewBackgroundColor: "#ffffff"
    viewAlternateBackgroundColor: "#f3f6f7"
    viewHoverColor: "#26a69a"
    viewFocusColor: "#00897b"

    selectionTextColor: "#ffffff"
    selectionBackgroundColor: "#00897b"
    selectionAlternateBackgroundColor: "#00796b"
    selectionHoverColor: "#26a69a"
    selectionFocusColor: "#00897b"

    tooltipTextColor: "#eceff1"
    tooltipBackgroundColor: "#37474f"
    tooltipAlternateBackgroundColor: "#455a64"
    tooltipHoverColor: "#26a69a"
    tooltipFocusColor: "#00897b"

    complementaryTextColor: "#eceff1"
    complementaryBackgroundColor: "#263238"
    complementaryAlternateBackgroundColor: "#37474f"
    complementaryHoverColor: "#4db6ac"
    complementaryFocusColor: "#4db6ac"

    headerTextColor: "#1c262b"
    headerBackgroundColor: "#dde3e6"
    headerAlternateBackgroundColor: "#eceff1"
    headerHoverColor: "#26a69a"
    headerFocusColor: "#80cbc4"
}
