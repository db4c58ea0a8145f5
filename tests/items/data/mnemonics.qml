// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.3

// Controls that draw their label as the style's controls do: rich text while Alt is held.
Item {
    width: 300
    height: 200

    Text { objectName: "control0"; y: 0; textFormat: Text.StyledText; text: MnemonicData.richTextLabel }
    Text { objectName: "control1"; y: 30; textFormat: Text.StyledText; text: MnemonicData.richTextLabel }
    Text { objectName: "control2"; y: 60; textFormat: Text.StyledText; text: MnemonicData.richTextLabel }
    Text { objectName: "control3"; y: 90; textFormat: Text.StyledText; text: MnemonicData.richTextLabel }
}
