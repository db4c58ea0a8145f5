// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef IMAGECOLORS_H
#define IMAGECOLORS_H

#include "colorutils.h"

#include <QColor>
#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVariant>
#include <QVector>

namespace Lumorana
{
class PlatformTheme;
}
class QQuickItem;
class QQuickItemGrabResult;
class QWindow;

// The result of one palette extraction.
struct ImageData {
    struct Cluster {
        QRgb centroid = 0;
        double ratio = 0;
    };

    QVector<QRgb> samples;
    QVector<Cluster> clusters;
    QVariantList palette;

    QColor dominant = Qt::transparent;
    QColor dominantContrast;
    QColor average;
    QColor highlight;
    QColor closestToBlack;
    QColor closestToWhite;
};

// Extracts a colour palette from an item, an image, an icon or an image file, off the GUI thread.
// Until a palette exists every colour answers with its fallback or a colour of the theme.
class ImageColors : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged FINAL)

    Q_PROPERTY(QVariantList palette READ palette NOTIFY paletteChanged FINAL)
    Q_PROPERTY(ColorUtils::Brightness paletteBrightness READ paletteBrightness NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor average READ average NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor dominant READ dominant NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor dominantContrast READ dominantContrast NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor highlight READ highlight NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor foreground READ foreground NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor background READ background NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor closestToWhite READ closestToWhite NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor closestToBlack READ closestToBlack NOTIFY paletteChanged FINAL)

    Q_PROPERTY(QVariantList fallbackPalette MEMBER m_fallbackPalette WRITE setFallbackPalette NOTIFY fallbackPaletteChanged FINAL)
    Q_PROPERTY(ColorUtils::Brightness fallbackPaletteBrightness MEMBER m_fallbackPaletteBrightness WRITE
                   setFallbackPaletteBrightness NOTIFY fallbackPaletteBrightnessChanged FINAL)
    Q_PROPERTY(QColor fallbackAverage MEMBER m_fallbackAverage WRITE setFallbackAverage NOTIFY fallbackAverageChanged FINAL)
    Q_PROPERTY(QColor fallbackDominant MEMBER m_fallbackDominant WRITE setFallbackDominant NOTIFY fallbackDominantChanged FINAL)
    Q_PROPERTY(QColor fallbackDominantContrasting MEMBER m_fallbackDominantContrasting WRITE
                   setFallbackDominantContrasting NOTIFY fallbackDominantContrastingChanged FINAL)
    Q_PROPERTY(QColor fallbackHighlight MEMBER m_fallbackHighlight WRITE setFallbackHighlight NOTIFY fallbackHighlightChanged FINAL)
    Q_PROPERTY(QColor fallbackForeground MEMBER m_fallbackForeground WRITE setFallbackForeground NOTIFY fallbackForegroundChanged FINAL)
    Q_PROPERTY(QColor fallbackBackground MEMBER m_fallbackBackground WRITE setFallbackBackground NOTIFY fallbackBackgroundChanged FINAL)

public:
    explicit ImageColors(QObject *parent = nullptr);
    ~ImageColors() override;

    QVariant source() const;
    void setSource(const QVariant &source);

    QVariantList palette() const;
    ColorUtils::Brightness paletteBrightness() const;
    QColor average() const;
    QColor dominant() const;
    QColor dominantContrast() const;
    QColor highlight() const;
    QColor foreground() const;
    QColor background() const;
    QColor closestToWhite() const;
    QColor closestToBlack() const;

    void setFallbackPalette(const QVariantList &palette);
    void setFallbackPaletteBrightness(ColorUtils::Brightness brightness);
    void setFallbackAverage(const QColor &color);
    void setFallbackDominant(const QColor &color);
    void setFallbackDominantContrasting(const QColor &color);
    void setFallbackHighlight(const QColor &color);
    void setFallbackForeground(const QColor &color);
    void setFallbackBackground(const QColor &color);

    // The whole extraction; a pure function of its arguments, so it runs on any thread.
    static ImageData computePalette(const QImage &image, const QColor &themeBackground, const QColor &themeText);

    // A file source as it is sampled: images of more pixels than maximumSourcePixels are scaled
    // down while they are read, so a small file that decodes large cannot exhaust the memory.
    // Null when the file holds no image, or one too large that its format cannot read scaled.
    static QImage readSourceImage(const QString &path);
    static constexpr qint64 maximumSourcePixels = 4096 * 4096;

    // Weighted RGB distance between two colours; below the clustering threshold they are near.
    static int colorDistance(QRgb a, QRgb b);

    // Moves dominant, highlight and average towards legibility against the theme's colours.
    static void adjustForTheme(ImageData &data, const QColor &themeBackground, const QColor &themeText);

public Q_SLOTS:
    void update();

Q_SIGNALS:
    void sourceChanged();
    void paletteChanged();
    void fallbackPaletteChanged();
    void fallbackPaletteBrightnessChanged();
    void fallbackAverageChanged();
    void fallbackDominantChanged();
    void fallbackDominantContrastingChanged();
    void fallbackHighlightChanged();
    void fallbackForegroundChanged();
    void fallbackBackgroundChanged();

private:
    // These change state only and say whether the palette was reset; the caller announces.
    bool storeSource(const QVariant &source);
    bool setSourceItem(QQuickItem *item);
    bool setSourceImage(const QImage &image);
    bool refresh();
    void announce(bool paletteReset, bool sourceChanged);
    void loadSourceFile(const QVariant &source);
    void syncSourceWindow();
    void dropGrab();
    void startPaletteJob();
    bool hasPalette() const;
    Lumorana::PlatformTheme *theme() const;
    QColor themeColor(QColor (Lumorana::PlatformTheme::*role)() const) const;
    QColor closestToWhiteRule() const;
    QColor closestToBlackRule() const;

    QPointer<QWindow> m_sourceWindow;
    QVariant m_source;
    QPointer<QQuickItem> m_sourceItem;
    bool m_sourceIsItem = false;
    QSharedPointer<QQuickItemGrabResult> m_grab;
    QImage m_sourceImage;
    QFutureWatcher<QImage> *m_loadWatcher = nullptr;
    QFutureWatcher<ImageData> *m_paletteWatcher = nullptr;
    ImageData m_data;

    QVariantList m_fallbackPalette;
    // A light palette is the safer guess: most themes draw dark text on light backgrounds.
    ColorUtils::Brightness m_fallbackPaletteBrightness = ColorUtils::Light;
    QColor m_fallbackAverage;
    QColor m_fallbackDominant;
    QColor m_fallbackDominantContrasting;
    QColor m_fallbackHighlight;
    QColor m_fallbackForeground;
    QColor m_fallbackBackground;
};

#endif
