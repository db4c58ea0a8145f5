// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "icon.h"
#include "iconimagereader.h"
#include "loggingcategory.h"
#include "scenegraph/imagetexturescache.h"
#include "scenegraph/managedtexturenode.h"

#include <platformtheme.h>

#include <QBitmap>
#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>

#include <cmath>

namespace
{
bool hasSymbolicSuffix(const QString &name)
{
    return name.endsWith(QLatin1String("-symbolic")) || name.endsWith(QLatin1String("-symbolic-rtl"))
        || name.endsWith(QLatin1String("-symbolic-ltr"));
}

// Icons that draw the same pixels share one image, and with it one texture in the cache, which
// is keyed by image data. Only icon-sized images are kept, and not many of them.
QImage sharedImage(const QImage &image)
{
    static QMultiHash<uint, QImage> images;
    // The images held, by data: icons that were handed the same data (from the decoded-file and
    // tint caches, say) find it without reading its pixels.
    static QSet<qint64> held;
    if (image.isNull() || image.width() > 128 || image.height() > 128) {
        return image;
    }
    if (held.contains(image.cacheKey())) {
        return image;
    }
    const uint key = qHash(QByteArray::fromRawData(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes())))
        ^ qHash(image.width()) ^ (qHash(int(image.format())) << 8);
    for (auto it = images.constFind(key); it != images.constEnd() && it.key() == key; ++it) {
        if (*it == image) {
            return *it;
        }
    }
    if (images.size() >= 512) {
        images.clear();
        held.clear();
    }
    images.insert(key, image);
    held.insert(image.cacheKey());
    return image;
}

// An item length in whole pixels; lengths that are huge, negative or not a number are clamped
// before they become integers.
int wholePixels(qreal length)
{
    return length >= 1 ? int(qMin(length, qreal(1 << 24))) : 0;
}

// The image with its colour replaced by the tint, its alpha kept. Icons that share an image and a
// tint share the result, painted once.
QImage tinted(const QImage &image, const QColor &tint)
{
    static QImage lastSource;
    static QRgb lastTint = 0;
    static QImage lastResult;
    const bool cacheable = image.width() <= 128 && image.height() <= 128;
    if (cacheable && image.cacheKey() == lastSource.cacheKey() && tint.rgba() == lastTint) {
        return lastResult;
    }
    QImage result = image;
    if (result.format() == QImage::Format_Alpha8 || result.format() == QImage::Format_Indexed8
        || result.format() == QImage::Format_Mono || result.format() == QImage::Format_MonoLSB) {
        result = result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    {
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(result.rect(), tint);
    }
    if (cacheable) {
        lastSource = image;
        lastTint = tint.rgba();
        lastResult = result;
    }
    return result;
}

// Every icon repaints when the application's palette changes: one connection for all of them,
// instead of one per icon that each icon's construction and destruction pays for.
class PaletteFollowers : public QObject
{
public:
    PaletteFollowers()
    {
        connect(qGuiApp, LumoranaQt::paletteChangedSignal(), this, [this]() {
            // A copy: a polish may well make or destroy icons.
            const QSet<QQuickItem *> icons = m_icons;
            for (QQuickItem *icon : icons) {
                if (m_icons.contains(icon)) {
                    icon->polish();
                }
            }
        });
    }
    void add(QQuickItem *icon)
    {
        m_icons.insert(icon);
    }
    void remove(QQuickItem *icon)
    {
        m_icons.remove(icon);
    }

private:
    QSet<QQuickItem *> m_icons;
};

PaletteFollowers *paletteFollowers()
{
    // Made with the application, which it listens to, and gone with it.
    static QPointer<PaletteFollowers> followers;
    if (!followers && qGuiApp) {
        followers = new PaletteFollowers;
        followers->setParent(qGuiApp);
    }
    return followers;
}

QImage transparentImage(const QSize &size)
{
    QImage image(size, QImage::Format_Alpha8);
    image.fill(Qt::transparent);
    return image;
}
}

Icon::Icon(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setImplicitSize(32, 32);
    if (PaletteFollowers *followers = paletteFollowers()) {
        followers->add(this);
    }
    connect(this, &QQuickItem::smoothChanged, this, &QQuickItem::polish);
}

Icon::~Icon()
{
    if (PaletteFollowers *followers = paletteFollowers()) {
        followers->remove(this);
    }
    // A pending load must not call back into a destroyed item, nor be left running.
    abandonLoad();
}

QVariant Icon::source() const
{
    return m_source;
}

void Icon::setSource(const QVariant &source)
{
    if (m_source == source) {
        return;
    }
    m_source = source;
    m_monochromeHeuristics.clear();

    if (!m_theme) {
        m_theme = static_cast<Lumorana::PlatformTheme *>(qmlAttachedPropertiesObject<Lumorana::PlatformTheme>(this, true));
        if (m_theme) {
            connect(m_theme, &Lumorana::PlatformTheme::colorsChanged, this, &QQuickItem::polish);
        }
    }

    const bool isString = source.userType() == QMetaType::QString;
    if (isString) {
        m_isMaskHeuristic = hasSymbolicSuffix(source.toString());
    }

    // What the previous source was loading belongs to it alone.
    abandonLoad();
    m_redirects = 0;
    m_loadState = LoadState::NotStarted;
    m_loadedImage = QImage();
    const bool statusChanged = m_status != Loading;
    m_status = Loading;
    polish();

    if (isString) {
        Q_EMIT isMaskChanged();
    }
    if (statusChanged) {
        Q_EMIT this->statusChanged();
    }
    Q_EMIT sourceChanged();
    Q_EMIT validChanged();
}

QString Icon::fallback() const
{
    return m_fallback;
}

void Icon::setFallback(const QString &fallback)
{
    if (m_fallback == fallback) {
        return;
    }
    m_fallback = fallback;
    Q_EMIT fallbackChanged(fallback);
}

QString Icon::placeholder() const
{
    return m_placeholder;
}

void Icon::setPlaceholder(const QString &placeholder)
{
    if (m_placeholder == placeholder) {
        return;
    }
    m_placeholder = placeholder;
    Q_EMIT placeholderChanged(placeholder);
}

bool Icon::active() const
{
    return m_active;
}

void Icon::setActive(bool active)
{
    if (m_active == active) {
        return;
    }
    m_active = active;
    polish();
    Q_EMIT activeChanged();
}

bool Icon::valid() const
{
    if (m_source.canConvert<QUrl>() && m_source.toUrl().isEmpty()) {
        return false;
    }
    return !LumoranaQt::isNull(m_source);
}

bool Icon::selected() const
{
    return m_selected;
}

void Icon::setSelected(bool selected)
{
    if (m_selected == selected) {
        return;
    }
    m_selected = selected;
    polish();
    Q_EMIT selectedChanged();
}

bool Icon::isMask() const
{
    return m_isMask || m_isMaskHeuristic;
}

void Icon::setIsMask(bool mask)
{
    if (m_isMask == mask) {
        return;
    }
    m_isMask = mask;
    m_isMaskHeuristic = mask;
    polish();
    Q_EMIT isMaskChanged();
}

QColor Icon::color() const
{
    return m_color;
}

void Icon::setColor(const QColor &color)
{
    if (m_color == color) {
        return;
    }
    m_color = color;
    polish();
    Q_EMIT colorChanged();
}

Icon::Status Icon::status() const
{
    return m_status;
}

qreal Icon::paintedWidth() const
{
    return m_paintedWidth;
}

qreal Icon::paintedHeight() const
{
    return m_paintedHeight;
}

QIcon::Mode Icon::iconMode() const
{
    if (!isEnabled()) {
        return QIcon::Disabled;
    }
    if (m_selected) {
        return QIcon::Selected;
    }
    if (m_active) {
        return QIcon::Active;
    }
    return QIcon::Normal;
}

qreal Icon::devicePixelRatio() const
{
    return window() ? window()->effectiveDevicePixelRatio() : qGuiApp->devicePixelRatio();
}

QWindow *Icon::renderWindow() const
{
    return window();
}

QSize Icon::renderSize(const QSizeF &itemSize, qreal devicePixelRatio)
{
    // Item sizes are doubles that may be huge, negative or not a number: clamped before they
    // become integers. An empty item still resolves its source, so that its status comes true.
    const auto pixels = [devicePixelRatio](qreal length) {
        const qreal scaled = length * devicePixelRatio;
        return scaled >= 1 ? qRound(qMin(scaled, qreal(maximumRenderPixels))) : 1;
    };
    QSize size(pixels(itemSize.width()), pixels(itemSize.height()));
    const double area = double(size.width()) * size.height();
    if (area > double(maximumRenderPixels)) {
        const double factor = std::sqrt(double(maximumRenderPixels) / area);
        size = QSize(qMax(1, int(size.width() * factor)), qMax(1, int(size.height() * factor)));
    }
    return size;
}

QSize Icon::targetSize() const
{
    const QSizeF itemSize(wholePixels(width()), wholePixels(height()));
    const bool highDpiPixmaps = LumoranaQt::highDpiPixmaps();
    return renderSize(itemSize, highDpiPixmaps ? 1.0 : devicePixelRatio());
}

QImage Icon::renderIcon(const QIcon &icon, const QSize &size) const
{
    if (icon.isNull()) {
        return QImage();
    }
    QWindow *window = renderWindow();
    const QIcon::Mode mode = iconMode();
    return LumoranaQt::iconPixmap(icon, window, size, mode, QIcon::On).toImage();
}

namespace
{
// Many icons show the same picture at the same size: it is decoded once, not once per icon, for
// files and theme names alike. As for Qt Quick's Image, a file is taken to stay as it was while
// it is in use; a theme's pictures stay until the icon theme or its search paths change.
struct RenderKey {
    QString source;
    bool byName;
    QSize size;
    int mode;
    qreal ratio;
    bool smooth;
    qint64 palette;
    QRgb colour;
    const QMetaObject *theme;
    bool operator==(const RenderKey &other) const
    {
        return source == other.source && byName == other.byName && size == other.size && mode == other.mode && ratio == other.ratio
            && smooth == other.smooth && palette == other.palette && colour == other.colour && theme == other.theme;
    }
};

using HashValue = decltype(qHash(0));
HashValue qHash(const RenderKey &key, HashValue seed = 0)
{
    return ::qHash(key.source, seed) ^ ::qHash(key.size.width() << 16 | key.size.height()) ^ HashValue(key.mode << 24) ^ ::qHash(key.colour);
}

struct Rendered {
    QImage image;
    // The name the theme answered with, which is a fallback's when the name itself is missing.
    QString name;
};

class RenderedIcons
{
public:
    const Rendered *find(const RenderKey &key)
    {
        if (key.byName) {
            dropIfThemeChanged();
        }
        const auto it = m_rendered.constFind(key);
        return it == m_rendered.constEnd() ? nullptr : &it.value();
    }
    void insert(const RenderKey &key, const Rendered &rendered)
    {
        // Only icon-sized images, and not too many: the oldest go first.
        if (rendered.image.isNull() || rendered.image.width() > 256 || rendered.image.height() > 256) {
            return;
        }
        if (m_order.size() >= 256) {
            m_rendered.remove(m_order.takeFirst());
        }
        m_order.append(key);
        m_rendered.insert(key, rendered);
    }
    int decodes = 0;

private:
    // The icon theme has no change signal: what it is now is compared with what the pictures
    // were drawn from.
    void dropIfThemeChanged()
    {
        QStringList theme{QIcon::themeName(), QIcon::fallbackThemeName()};
        theme += QIcon::themeSearchPaths();
        theme += QIcon::fallbackSearchPaths();
        if (theme != m_theme) {
            m_theme = theme;
            m_rendered.clear();
            m_order.clear();
        }
    }

    QHash<RenderKey, Rendered> m_rendered;
    QVector<RenderKey> m_order;
    QStringList m_theme;
};

RenderedIcons &renderedIcons()
{
    static RenderedIcons icons;
    return icons;
}
}

int Icon::renderedPictures()
{
    return renderedIcons().decodes;
}

QImage Icon::cachedIconImage(const QString &source, bool byName, const QSize &size, QString *name) const
{
    const QIcon::Mode mode = iconMode();
    // A widget style draws the disabled, selected and active pictures from the application
    // palette, so those are only reused under the palette they were drawn with. The normal
    // picture is the icon's own and outlives palette changes.
    const qint64 palette = mode == QIcon::Normal ? 0 : qint64(QGuiApplication::palette().cacheKey());
    // A theme that colours icons itself draws them from its colours: those are not kept.
    const bool cacheable = !(byName && m_theme && m_theme->supportsIconColoring());
    // Only a theme answers a name, and may answer it by the colour asked for: a file is the
    // same picture for all.
    const RenderKey key{source,
                        byName,
                        size,
                        int(mode),
                        devicePixelRatio(),
                        smooth(),
                        palette,
                        byName ? m_color.rgba() : 0,
                        byName && m_theme ? m_theme->metaObject() : nullptr};
    RenderedIcons &cache = renderedIcons();
    if (const Rendered *found = cacheable ? cache.find(key) : nullptr) {
        if (name) {
            *name = found->name;
        }
        return found->image;
    }

    ++cache.decodes;
    Rendered rendered;
    if (byName) {
        const QIcon icon = m_theme ? m_theme->iconFromTheme(source, m_color) : QIcon::fromTheme(source);
        rendered = {renderIcon(icon, size), icon.name()};
    } else {
        const QSize fileSize = QImageReader(source).size();
        if (fileSize.isValid() && qint64(fileSize.width()) * fileSize.height() > maximumRenderPixels) {
            // Decoded whole, a file this large could exhaust the memory: it is read scaled down to
            // the bound, or not at all.
            rendered.image = IconImageReader::readFile(source, maximumRenderPixels)
                                 .scaled(size, Qt::KeepAspectRatio, smooth() ? Qt::SmoothTransformation : Qt::FastTransformation);
        } else {
            rendered.image = renderIcon(QIcon(source), size);
        }
    }
    if (cacheable) {
        cache.insert(key, rendered);
    }
    if (name) {
        *name = rendered.name;
    }
    return rendered.image;
}

QImage Icon::themeIconImage(const QString &name, const QSize &size) const
{
    return cachedIconImage(name, true, size);
}

void Icon::updatePolish()
{
    QQuickItem::updatePolish();

    // State first, signals last: a handler may well set another source.
    Status status = m_status;
    bool maskChanged = false;
    if (LumoranaQt::isNull(m_source)) {
        status = Ready;
    } else {
        const QSize size = targetSize();
        switch (m_source.userType()) {
        case QMetaType::QPixmap:
            m_icon = m_source.value<QPixmap>().toImage();
            break;
        case QMetaType::QBrush:
        case QMetaType::QColor:
            // Only the colour's alpha survives in a mask image.
            m_icon = QImage(size, QImage::Format_Alpha8);
            m_icon.fill(m_source.value<QColor>());
            break;
        case QMetaType::QIcon:
            m_icon = renderIcon(m_source.value<QIcon>(), size);
            break;
        case QMetaType::QImage:
            m_icon = m_source.value<QImage>();
            break;
        case QMetaType::QBitmap:
            m_icon = m_source.value<QBitmap>().toImage();
            break;
        case QMetaType::QString:
        case QMetaType::QUrl:
            m_icon = resolveIconImage(size, &status, &maskChanged);
            break;
        default:
            // Anything else keeps what is shown.
            break;
        }

        if (m_icon.isNull()) {
            m_icon = transparentImage(size);
        }

        QColor tint = m_color;
        if (!tint.isValid() || tint == Qt::transparent) {
            if (m_theme) {
                tint = m_selected ? m_theme->highlightedTextColor() : m_theme->textColor();
            }
        }
        if (tint.alpha() > 0 && (isMask() || looksMonochrome(m_icon))) {
            m_icon = tinted(m_icon, tint);
        }
        m_icon = sharedImage(m_icon);
    }

    m_changed = true;
    const bool statusChanged = m_status != status;
    m_status = status;
    const bool paintedAreaChanged = storePaintedSize();
    update();

    if (maskChanged) {
        Q_EMIT isMaskChanged();
    }
    if (statusChanged) {
        Q_EMIT this->statusChanged();
    }
    if (paintedAreaChanged) {
        Q_EMIT this->paintedAreaChanged();
    }
}

QImage Icon::loadedImage(const QSize &size, Status *status)
{
    if (m_loadState == LoadState::Loaded) {
        *status = Ready;
        return m_loadedImage.scaled(size, Qt::KeepAspectRatio, smooth() ? Qt::SmoothTransformation : Qt::FastTransformation);
    }
    // A failed load shows the fallback until the source changes; it is never requested again.
    *status = Error;
    return themeIconImage(m_fallback, size);
}

QImage Icon::resolveIconImage(const QSize &size, Status *status, bool *maskChanged)
{
    QString source = m_source.toString();
    if (m_source.userType() == QMetaType::QUrl) {
        source = m_source.toUrl().toString();
    }

    if (source.startsWith(QLatin1String("image://"))) {
        return resolveProviderImage(QUrl(source), size, status);
    }

    if (source.startsWith(QLatin1String("http://")) || source.startsWith(QLatin1String("https://"))) {
        if (m_loadState == LoadState::Loaded || m_loadState == LoadState::Failed) {
            return loadedImage(size, status);
        }
        if (m_loadState == LoadState::NotStarted) {
            requestDownload(QUrl(source), 0);
        }
        return themeIconImage(m_placeholder, size);
    }

    if (source.startsWith(QLatin1String("qrc:/"))) {
        source.remove(0, 3);
    } else if (source.startsWith(QLatin1String("file:/"))) {
        source = QUrl(source).path();
    }

    QImage result;
    if (source.contains(QLatin1Char('/'))) {
        result = cachedIconImage(source, false, size);
    } else {
        QString name;
        result = cachedIconImage(source, true, size, &name);
        if (m_isMaskHeuristic && name != source) {
            // A fallback was chosen: its own name decides whether it is symbolic.
            m_isMaskHeuristic = hasSymbolicSuffix(name);
            *maskChanged = !m_isMaskHeuristic;
        }
    }
    if (!result.isNull()) {
        *status = Ready;
    }

    if (!source.isEmpty() && result.isNull()) {
        *status = Error;
        result = themeIconImage(m_fallback, size);
    }
    return result;
}

QImage Icon::resolveProviderImage(const QUrl &url, const QSize &size, Status *status)
{
    const QString id = url.path().mid(1);
    QSize requested = size;
    if (LumoranaQt::highDpiPixmaps()) {
        const qreal ratio = devicePixelRatio();
        requested = QSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
    }
    QQmlEngine *engine = qmlEngine(this);
    auto provider = engine ? dynamic_cast<QQuickImageProvider *>(engine->imageProvider(url.host())) : nullptr;
    if (!provider) {
        return QImage();
    }
    QImage result;
    switch (provider->imageType()) {
    case QQmlImageProviderBase::Image:
        result = provider->requestImage(id, nullptr, requested);
        if (!result.isNull()) {
            *status = Ready;
        }
        return result;
    case QQmlImageProviderBase::Pixmap:
        result = provider->requestPixmap(id, nullptr, requested).toImage();
        if (!result.isNull()) {
            *status = Ready;
        }
        return result;
    case QQmlImageProviderBase::Texture:
        if (QQuickTextureFactory *factory = provider->requestTexture(id, nullptr, requested)) {
            result = factory->image();
            delete factory;
        }
        if (result.isNull()) {
            *status = Error;
            return themeIconImage(m_fallback, size);
        }
        *status = Ready;
        return result;
    case QQmlImageProviderBase::ImageResponse:
        if (m_loadState == LoadState::Loaded || m_loadState == LoadState::Failed) {
            return loadedImage(size, status);
        }
        if (m_loadState == LoadState::NotStarted) {
            requestImageResponse(dynamic_cast<QQuickAsyncImageProvider *>(provider), id, requested);
            if (m_loadState == LoadState::Failed) {
                return loadedImage(size, status);
            }
        }
        return themeIconImage(m_placeholder, size);
    case QQmlImageProviderBase::Invalid:
    default:
        *status = Error;
        return result;
    }
}

void Icon::requestImageResponse(QQuickAsyncImageProvider *provider, const QString &id, const QSize &requested)
{
    QQuickImageResponse *response = provider ? provider->requestImageResponse(id, requested) : nullptr;
    if (!response) {
        m_loadState = LoadState::Failed;
        return;
    }
    m_loadState = LoadState::Pending;
    m_imageResponse = response;
    connect(response, &QQuickImageResponse::finished, this, [this, response]() {
        onImageResponseFinished(response);
    });
    // A response is deleted once it has answered, whether or not anyone still waits for it.
    connect(response, &QQuickImageResponse::finished, response, &QObject::deleteLater);
}

void Icon::onImageResponseFinished(QQuickImageResponse *response)
{
    // The answer of a replaced source may still be queued when the source changes.
    if (response != m_imageResponse) {
        return;
    }
    m_imageResponse = nullptr;
    QImage image;
    if (response->errorString().isEmpty()) {
        if (QQuickTextureFactory *factory = response->textureFactory()) {
            image = factory->image();
            delete factory;
        }
    }
    finishLoad(image);
}

void Icon::finishLoad(const QImage &image)
{
    // The verdicts so far were about the placeholder, not about what arrived.
    m_monochromeHeuristics.clear();
    m_loadedImage = image;
    m_loadState = image.isNull() ? LoadState::Failed : LoadState::Loaded;
    const Status status = image.isNull() ? Error : Ready;
    const bool statusChanged = m_status != status;
    m_status = status;
    polish();
    if (statusChanged) {
        Q_EMIT this->statusChanged();
    }
}

void Icon::requestDownload(const QUrl &url, int redirects)
{
    QQmlEngine *engine = qmlEngine(this);
    QNetworkAccessManager *manager = engine ? engine->networkAccessManager() : nullptr;
    if (!manager) {
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    // Redirects are followed here, where the chain can be bounded.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = manager->get(request);
    // The network thread stops reading once the reply holds a quarter more than the limit, so a
    // slow main thread cannot let an endless body pile up before the size check sees it. The
    // margin matters: the reply may stop a little short of its buffer size, and it must stop
    // past the limit for the check to fire.
    reply->setReadBufferSize(maximumDownloadBytes + maximumDownloadBytes / 4);
    m_networkReply = reply;
    m_redirects = redirects;
    m_loadState = LoadState::Pending;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply]() {
        checkDownloadSize(reply);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply]() {
        checkDownloadSize(reply);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        if (reply == m_networkReply) {
            onNetworkReplyFinished(reply);
        } else {
            reply->deleteLater();
        }
    });
}

void Icon::checkDownloadSize(QNetworkReply *reply)
{
    if (reply != m_networkReply) {
        return;
    }
    // Unread bytes pile up in the reply until it finishes: what it holds is what arrived.
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (announced <= maximumDownloadBytes && reply->bytesAvailable() <= maximumDownloadBytes) {
        return;
    }
    const QUrl url = reply->url();
    abandonLoad();
    failDownload("download too large, abandoned while loading", url);
}

void Icon::onNetworkReplyFinished(QNetworkReply *reply)
{
    if (!reply) {
        return;
    }
    reply->deleteLater();
    m_networkReply = nullptr;

    const QVariant redirect = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (redirect.isValid()) {
        const QUrl target = redirect.toUrl();
        const QUrl resolved = reply->url().resolved(target);
        if (reply->error() != QNetworkReply::NoError || target.isEmpty() || resolved == reply->url()) {
            failDownload("redirect leads nowhere while loading", reply->url());
            return;
        }
        if (m_redirects >= maximumRedirects) {
            failDownload("too many redirects while loading", reply->url());
            return;
        }
        requestDownload(resolved, m_redirects + 1);
        return;
    }

    const QImage image = decodeDownload(reply->readAll(), reply->url().fileName());
    if (image.isNull()) {
        failDownload("received broken image", reply->url());
        return;
    }
    finishLoad(image);
}

QImage Icon::decodeDownload(const QByteArray &bytes, const QString &fileName)
{
    const int dot = fileName.indexOf(QLatin1Char('.'));
    const QByteArray format = dot >= 0 ? fileName.mid(dot + 1).toLatin1() : QByteArray();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return IconImageReader::read(&buffer, format, maximumDownloadPixels);
}

void Icon::failDownload(const char *why, const QUrl &url)
{
    // The fallback icon is shown and the failure reported; the source is not requested again.
    qCWarning(LumoranaLog) << why << url;
    finishLoad(QImage());
}

void Icon::abandonLoad()
{
    if (m_networkReply) {
        m_networkReply->disconnect(this);
        m_networkReply->abort();
        m_networkReply->deleteLater();
        m_networkReply = nullptr;
    }
    if (m_imageResponse) {
        // It still deletes itself when it answers, which a cancelled response must still do.
        m_imageResponse->disconnect(this);
        m_imageResponse->cancel();
        m_imageResponse = nullptr;
    }
}

bool Icon::looksMonochrome(const QImage &image)
{
    if (image.width() >= 256 || (m_theme && m_theme->supportsIconColoring())) {
        return false;
    }

    int standardSize = 128;
    for (int s : {16, 22, 24, 32, 48, 64}) {
        if (s >= image.width()) {
            standardSize = s;
            break;
        }
    }
    auto cached = m_monochromeHeuristics.constFind(standardSize);
    if (cached != m_monochromeHeuristics.constEnd()) {
        return cached.value();
    }
    // Icons showing the same image data share the verdict on it.
    static qint64 lastImage = 0;
    static bool lastVerdict = false;
    if (image.cacheKey() == lastImage) {
        m_monochromeHeuristics.insert(standardSize, lastVerdict);
        return lastVerdict;
    }

    QHash<int, int> grays;
    int transparent = 0;
    int saturated = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor color = QColor::fromRgba(qUnpremultiply(image.pixel(x, y)));
            if (color.alpha() < 100) {
                ++transparent;
                continue;
            }
            if (color.saturation() > 84) {
                ++saturated;
            }
            grays[qGray(color.rgb())]++;
        }
    }

    const int total = image.width() * image.height() - transparent;
    double entropy = 0;
    for (int count : qAsConst(grays)) {
        const double p = double(count) / total;
        entropy -= p * std::log(p) / std::log(255.0);
    }
    const bool verdict = saturated <= 0.3 * total && entropy <= 0.3;
    m_monochromeHeuristics.insert(standardSize, verdict);
    lastImage = image.cacheKey();
    lastVerdict = verdict;
    return verdict;
}

bool Icon::storePaintedSize()
{
    qreal width = 0;
    qreal height = 0;
    if (m_icon.width() > 0 && m_icon.height() > 0) {
        const qreal w = widthValid() ? this->width() : m_icon.width();
        const qreal h = heightValid() ? this->height() : m_icon.height();
        const qreal sw = w / m_icon.width();
        const qreal sh = h / m_icon.height();
        if (sw <= sh) {
            width = w;
            height = sw * m_icon.height();
        } else {
            width = sh * m_icon.width();
            height = h;
        }
    }
    if (width == m_paintedWidth && height == m_paintedHeight) {
        return false;
    }
    m_paintedWidth = width;
    m_paintedHeight = height;
    return true;
}

QSGNode *Icon::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    // Under a pixel, negative or not a number: nothing to draw, so no node. A texture node left
    // without a texture crashes the software scene graph.
    const QRect itemRect(0, 0, wholePixels(width()), wholePixels(height()));
    if (LumoranaQt::isNull(m_source) || itemRect.isEmpty() || m_icon.isNull()) {
        delete node;
        return nullptr;
    }
    if (node && !m_changed) {
        return node;
    }

    const auto texture = ImageTexturesCache::instance()->loadTexture(window(), m_icon, QQuickWindow::TextureCanUseAtlas);
    if (!texture) {
        delete node;
        return nullptr;
    }
    auto mNode = dynamic_cast<ManagedTextureNode *>(node);
    if (!mNode) {
        delete node;
        mNode = new ManagedTextureNode;
    }

    mNode->setTexture(texture);
    QRect targetRect = itemRect;
    if (m_icon.size() != itemRect.size()) {
        const QSize fitted = m_icon.size().scaled(itemRect.size(), Qt::KeepAspectRatio);
        targetRect = QRect(QPoint(0, 0), fitted);
        targetRect.moveCenter(itemRect.center());
    }
    mNode->setRect(targetRect);
    if (smooth()) {
        mNode->setFiltering(QSGTexture::Linear);
    }
    m_changed = false;
    return mNode;
}

void Icon::LUMORANA_GEOMETRY_CHANGE(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::LUMORANA_GEOMETRY_CHANGE(newGeometry, oldGeometry);
    if (!qFuzzyCompare(newGeometry.width(), oldGeometry.width()) || !qFuzzyCompare(newGeometry.height(), oldGeometry.height())) {
        polish();
    }
}

void Icon::itemChange(ItemChange change, const ItemChangeData &value)
{
    // The enabled state decides the icon mode.
    if (change == ItemDevicePixelRatioHasChanged || change == ItemEnabledHasChanged) {
        polish();
    }
    QQuickItem::itemChange(change, value);
}
