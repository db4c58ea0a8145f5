// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import org.zeq.lumorana 2.14 as Lumo
import org.zeq.lumorana.private 2.14 as LumoPrivate

// The colour types as QML sees them: singletons, enums, JavaScript adjustment records, an item
// source and the private avatar group.
TestCase {
    id: testCase
    name: "Colour"
    width: 100
    height: 100
    when: windowShown

    Rectangle {
        id: swatch
        width: 32
        height: 32
        color: "#00ff00"
    }

    Lumo.ImageColors {
        id: colors
        fallbackDominant: "#123456"
    }

    SignalSpy {
        id: paletteSpy
        target: colors
        signalName: "paletteChanged"
    }

    LumoPrivate.AvatarGroup {
        id: group
    }

    SignalSpy {
        id: mainSpy
        target: group
        signalName: "mainActionChanged"
    }

    QtObject {
        id: action
    }

    // A colour value from a string; a transparent tint leaves the colour as it is.
    function asColor(name) {
        return Qt.tint(name, "transparent")
    }

    function test_colorUtils() {
        compare(Lumo.ColorUtils.Dark, 0)
        compare(Lumo.ColorUtils.Light, 1)
        compare(Lumo.ColorUtils.brightnessForColor("#808080"), Lumo.ColorUtils.Light)
        compare(Lumo.ColorUtils.brightnessForColor("#7f7f7f"), Lumo.ColorUtils.Dark)
        compare(Lumo.ColorUtils.alphaBlend(Qt.rgba(1, 0, 0, 128 / 255), "white"), Qt.rgba(1, 127 / 255, 127 / 255, 1))
        compare(Lumo.ColorUtils.adjustColor("#646464", {red: 10}), Qt.rgba(110 / 255, 100 / 255, 100 / 255, 1))
        compare(Lumo.ColorUtils.adjustColor("#646464", {alpha: 100}).a, 100 / 255)
        compare(Lumo.ColorUtils.scaleColor("#808080", {lightness: -50}), Qt.rgba(64 / 255, 64 / 255, 64 / 255, 1))
        compare(Lumo.ColorUtils.linearInterpolation("transparent", "blue", 0.25), Qt.rgba(0, 0, 1, 63 / 255))
        fuzzyCompare(Lumo.ColorUtils.chroma("red"), 104.5755, 0.0001)
        fuzzyCompare(Lumo.ColorUtils.grayForColor("#808080"), 0.50196, 0.00001)
        var tinted = Lumo.ColorUtils.tintWithAlpha("white", "black", 0.5)
        fuzzyCompare(tinted.r, 0.5, 0.0001)
        compare(tinted.a, 1)
    }

    function test_nameUtils() {
        compare(Lumo.NameUtils.initialsFromString("blue river stone"), "BS")
        compare(Lumo.NameUtils.initialsFromString("#channel"), "C")
        verify(Lumo.NameUtils.isStringUnsuitableForInitials("3.5"))
        verify(!Lumo.NameUtils.isStringUnsuitableForInitials("Alice"))
        compare(Lumo.NameUtils.colorsFromString("Alice"), asColor("#e8cb2d"))
    }

    function test_imageColorsFromItem() {
        compare(colors.dominant, asColor("#123456"))
        compare(colors.paletteBrightness, Lumo.ColorUtils.Light)
        compare(colors.palette.length, 0)
        colors.source = swatch
        compare(colors.source, swatch)
        paletteSpy.wait(5000)
        compare(colors.palette.length, 1)
        compare(colors.palette[0].color, asColor("#00ff00"))
        verify(colors.palette[0].ratio > 0.99)
        // Pure green has the gray value 127: a dark palette, whose foreground is the fixed light
        // gray since green is too dark to be one.
        compare(colors.paletteBrightness, Lumo.ColorUtils.Dark)
        compare(colors.foreground, Qt.rgba(230 / 255, 230 / 255, 230 / 255, 1))
        // A number changes nothing.
        colors.source = 42
        compare(colors.source, swatch)
    }

    function test_avatarGroup() {
        group.main = action
        compare(group.main, action)
        compare(mainSpy.count, 1)
        group.main = action
        compare(mainSpy.count, 1)
        group.secondary = "something"
        compare(group.secondary, "something")
        compare(mainSpy.count, 1)
    }
}
