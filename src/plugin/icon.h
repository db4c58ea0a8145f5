/*
 * Turns a source of many possible types into one QImage and draws it as a texture node. Changes to
 * the source, colour, mask or mode schedule a polish; updatePolish resolves the source into
 * m_icon, and updatePaintNode then hands that image to the scene graph, with m_changed telling it
 * that there is something new to upload. Network and asynchronous provider loads outlast a polish:
 * the placeholder shows while one is pending, and its end schedules another polish for the result
 * or the fallback.
 */
#ifndef ICON_H
#define ICON_H

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

class QNetworkReply;
class QQuickImageResponse;

namespace Lumorana
{
class PlatformTheme;
}

/**
 * Shows an icon from a theme name, a file or resource path, an image provider, an HTTP(S) URL, or
 * a ready image, pixmap, icon or colour. The image is rendered at the item's pixel size during
 * polish, recoloured as a mask where it should be, and uploaded through the shared texture cache.
 */
class Icon : public QQuickItem
{
    Q_OBJECT

    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString fallback READ fallback WRITE setFallback NOTIFY fallbackChanged)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool isMask READ isMask WRITE setIsMask NOTIFY isMaskChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(qreal paintedWidth READ paintedWidth NOTIFY paintedAreaChanged)
    Q_PROPERTY(qreal paintedHeight READ paintedHeight NOTIFY paintedAreaChanged)

public:
    // Null lasts until a source is set or the first polish runs. Setting a source moves to
    // Loading, and a polish without a source ends in Ready.
    enum Status {
        Null = 0,
        Ready,
        Loading,
        Error,
    };
    Q_ENUM(Status)

    explicit Icon(QQuickItem *parent = nullptr);
    ~Icon() override;

    QVariant source() const;
    void setSource(const QVariant &source);

    QString fallback() const;
    void setFallback(const QString &fallback);

    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);

    bool active() const;
    void setActive(bool active);

    // False for a null source or one that converts to an empty URL; a source that fails to load
    // still counts as valid.
    bool valid() const;

    bool selected() const;
    void setSelected(bool selected);

    bool isMask() const;
    void setIsMask(bool mask);

    QColor color() const;
    void setColor(const QColor &color);

    Status status() const;

    // The image fitted into the item with its aspect ratio kept: a 32x16 image in a 64x64 item
    // paints 64x32.
    qreal paintedWidth() const;
    qreal paintedHeight() const;

    // Redirect chains longer than this end with a warning, so two URLs pointing at each other
    // cannot keep an icon loading forever.
    static constexpr int maximumRedirects = 20;

Q_SIGNALS:
    void sourceChanged();
    void activeChanged();
    void validChanged();
    void selectedChanged();
    void isMaskChanged();
    void colorChanged();
    void fallbackChanged(const QString &fallback);
    void placeholderChanged(const QString &placeholder);
    void statusChanged();
    void paintedAreaChanged();

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void setStatus(Status status);
    void updatePaintedSize();
    QImage resolveIconImage(const QSize &size);
    QImage findIcon(const QSize &size);
    QImage themeIconImage(const QString &name, const QSize &size);
    QImage scaledLoadedImage(const QSize &size) const;
    void requestDownload(const QUrl &url, int redirects);
    void onNetworkReplyFinished(QNetworkReply *reply);
    void failDownload(const char *why, const QUrl &url);
    void onImageResponseFinished(QQuickImageResponse *response);
    bool looksMonochrome(const QImage &image);
    QIcon::Mode iconMode() const;
    qreal devicePixelRatio() const;
    QWindow *renderWindow() const;

    QPointer<Lumorana::PlatformTheme> m_theme;
    QPointer<QNetworkReply> m_networkReply;
    // Verdicts of looksMonochrome keyed by the standard size at or above the image width, so width
    // 20 is filed under 22. They describe one picture and must be cleared when the source changes.
    QHash<int, bool> m_monochromeHeuristics;
    QVariant m_source;
    Status m_status = Null;
    bool m_changed = false;
    bool m_active = false;
    bool m_selected = false;
    bool m_isMask = false;
    // Guessed from a "-symbolic" name ending; setIsMask overwrites it along with m_isMask.
    bool m_isMaskHeuristic = false;
    QImage m_loadedImage;
    // Transparent means no colour of its own: the tint then comes from the theme.
    QColor m_color = Qt::transparent;
    QString m_fallback = QStringLiteral("unknown");
    QString m_placeholder = QStringLiteral("image-png");
    qreal m_paintedWidth = 0;
    qreal m_paintedHeight = 0;
    QImage m_icon;
    int m_redirects = 0;
    bool m_loadFailed = false;
};

#endif
