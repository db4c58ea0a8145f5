// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef GALLERY_SHOTCHECKS_H
#define GALLERY_SHOTCHECKS_H

#include <QJsonArray>

class QQuickWindow;

// What a look at a drawn shot would find wrong, read from the items that drew it rather than
// from its pixels: texts too faint against what lies behind them, interactive items too small
// to hit with a finger, and interactive items under a floating control.
struct ShotFindings {
    QJsonArray lowContrastTexts;
    QJsonArray smallTouchTargets;
    QJsonArray coveredControls;
};

struct ShotCheckOptions {
    // Touch targets are checked only where a finger is the pointer.
    bool checkTouchTargets = false;
    // The smallest side of a touch area, in pixels.
    qreal minimumTouchTarget = 48;
};

ShotFindings checkShot(QQuickWindow *window, const ShotCheckOptions &options);

// The contrast ratio of two opaque colours, from 1 (same luminance) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

#endif
