// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
.pragma library

// Black or white, whichever reads better on the given fill: the gallery's samples of colours
// carry labels that must stay legible whatever colour they show.
function luminance(color) {
    function channel(value) {
        return value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
    }
    return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b)
}

function textOn(color) {
    // Where white and black would read equally well (1.05 / (L + 0.05) = (L + 0.05) / 0.05).
    return luminance(color) > 0.179 ? "#000000" : "#ffffff"
}
