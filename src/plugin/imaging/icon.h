// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef ICON_H
#define ICON_H

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include "lumorana_qtcompat_p.h"

class QNetworkReply;
class QQuickAsyncImageProvider;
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

    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QString fallback READ fallback WRITE setFallback NOTIFY fallbackChanged FINAL)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged FINAL)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged FINAL)
    Q_PROPERTY(bool isMask READ isMask WRITE setIsMask NOTIFY isMaskChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged FINAL)
    Q_PROPERTY(qreal paintedWidth READ paintedWidth NOTIFY paintedAreaChanged FINAL)
    Q_PROPERTY(qreal paintedHeight READ paintedHeight NOTIFY paintedAreaChanged FINAL)

public:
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

    bool valid() const;

    bool selected() const;
    void setSelected(bool selected);

    bool isMask() const;
    void setIsMask(bool mask);

    QColor color() const;
    void setColor(const QColor &color);

    Status status() const;

    qreal paintedWidth() const;
    qreal paintedHeight() const;

    // Redirect chains longer than this end with a warning, so two URLs pointing at each other
    // cannot keep an icon loading forever.
    static constexpr int maximumRedirects = 20;
    // A download holding more pixels than this is no icon; decoded, it could exhaust the memory
    // of a phone. Scalable formats are rendered down to fit instead.
    static constexpr qint64 maximumDownloadPixels = 4096 * 4096;
    // Nor is a download of more bytes than this: it is abandoned as it arrives, so a server that
    // streams without end cannot fill the memory.
    static constexpr qint64 maximumDownloadBytes = 16 * 1024 * 1024;
    // Icons are rendered at no more pixels than a download may hold; a larger item shows the
    // image scaled up by the scene graph.
    static constexpr qint64 maximumRenderPixels = maximumDownloadPixels;

    // The pixel size an icon is rendered at for an item of the given size: at least one pixel
    // each way, at most maximumRenderPixels in all, the aspect ratio kept.
    static QSize renderSize(const QSizeF &itemSize, qreal devicePixelRatio);

    // How many pictures of files and theme names icons have decoded so far: those found in the
    // shared cache are not counted. For tests.
    static int renderedPictures();

    // The image a download's bytes hold, its format guessed from the file name, or a null image.
    static QImage decodeDownload(const QByteArray &bytes, const QString &fileName);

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
    void LUMORANA_GEOMETRY_CHANGE(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // Where the asynchronous load of the current source (download or image response) stands.
    enum class LoadState {
        NotStarted,
        Pending,
        Loaded,
        Failed,
    };

    bool storePaintedSize();
    QSize targetSize() const;
    QImage resolveIconImage(const QSize &size, Status *status, bool *maskChanged);
    QImage resolveProviderImage(const QUrl &url, const QSize &size, Status *status);
    QImage loadedImage(const QSize &size, Status *status);
    QImage renderIcon(const QIcon &icon, const QSize &size) const;
    QImage themeIconImage(const QString &name, const QSize &size) const;
    // The picture of a file or theme name at a size, decoded once for every icon showing it.
    // `name` receives the name the theme answered with.
    QImage cachedIconImage(const QString &source, bool byName, const QSize &size, QString *name = nullptr) const;
    void requestDownload(const QUrl &url, int redirects);
    void checkDownloadSize(QNetworkReply *reply);
    void onNetworkReplyFinished(QNetworkReply *reply);
    void requestImageResponse(QQuickAsyncImageProvider *provider, const QString &id, const QSize &requested);
    void onImageResponseFinished(QQuickImageResponse *response);
    void finishLoad(const QImage &image);
    void failDownload(const char *why, const QUrl &url);
    void abandonLoad();
    bool looksMonochrome(const QImage &image);
    QIcon::Mode iconMode() const;
    qreal devicePixelRatio() const;
    QWindow *renderWindow() const;

    QPointer<Lumorana::PlatformTheme> m_theme;
    QPointer<QNetworkReply> m_networkReply;
    QPointer<QQuickImageResponse> m_imageResponse;
    QHash<int, bool> m_monochromeHeuristics;
    QVariant m_source;
    Status m_status = Null;
    bool m_changed = false;
    bool m_active = false;
    bool m_selected = false;
    bool m_isMask = false;
    bool m_isMaskHeuristic = false;
    QImage m_loadedImage;
    QColor m_color = Qt::transparent;
    QString m_fallback = QStringLiteral("unknown");
    QString m_placeholder = QStringLiteral("image-png");
    qreal m_paintedWidth = 0;
    qreal m_paintedHeight = 0;
    QImage m_icon;
    int m_redirects = 0;
    LoadState m_loadState = LoadState::NotStarted;
};

#endif
