// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import org.zeq.lumorana 2.20 as Lumo

// A shadowed image lays its picture out as its fill mode says before its outline cuts it. The
// picture is twice as wide as high, red, blue, blue, green in quarters: in a square box it shows
// only its blue middle when cropped, all of it squeezed when stretched, and all of it with bands
// of the window above and below when fitted.
Rectangle {
    id: backdrop
    width: 200
    height: 200
    color: "black"

    TestCase {
        id: testCase
        name: "ShadowedImage"
        when: windowShown

        Component {
            id: imageComponent
            Lumo.ShadowedImage {
                x: 50
                y: 40
                width: 100
                height: 100
                source: Qt.resolvedUrl("data/quarters.png")
            }
        }

        function test_fillMode_data() {
            return [
                { tag: "crop", fillMode: Image.PreserveAspectCrop, left: "#0000ff", centre: "#0000ff", right: "#0000ff", top: "#0000ff" },
                { tag: "stretch", fillMode: Image.Stretch, left: "#ff0000", centre: "#0000ff", right: "#00ff00", top: "#0000ff" },
                { tag: "fit", fillMode: Image.PreserveAspectFit, left: "#ff0000", centre: "#0000ff", right: "#00ff00", top: "#000000" }
            ]
        }

        function near(got, want) {
            // A colour from its name (Qt 5 has no Qt.color).
            const w = Qt.tint(want, "transparent")
            return Math.abs(got.r - w.r) < 0.04 && Math.abs(got.g - w.g) < 0.04 && Math.abs(got.b - w.b) < 0.04
        }

        function test_fillMode(data) {
            const item = createTemporaryObject(imageComponent, backdrop, { fillMode: data.fillMode })
            verify(item)
            tryCompare(item, "status", Image.Ready)
            // Samples well inside each band, away from the smoothed edges between them.
            const samples = [[55, 90, data.left], [100, 90, data.centre], [145, 90, data.right], [100, 45, data.top]]
            function mismatch() {
                const image = grabImage(backdrop)
                for (const sample of samples) {
                    const got = image.pixel(sample[0], sample[1])
                    if (!near(got, sample[2])) {
                        return "at " + sample[0] + "," + sample[1] + ": " + got + ", expected " + sample[2]
                    }
                }
                return ""
            }
            // The first frames may still be the picture's loading.
            let failure = mismatch()
            for (let attempt = 0; failure.length > 0 && attempt < 50; ++attempt) {
                wait(100)
                failure = mismatch()
            }
            compare(failure, "")
        }
    }
}
