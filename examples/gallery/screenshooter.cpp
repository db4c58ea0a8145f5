/*
 * Walks through the gallery pages on timers: a page is shown, polled until it has settled,
 * captured and reported, and then the next one follows until the report is written. Meanwhile a
 * message handler gathers warnings in a shared list, which is emptied at each capture so that they
 * are filed under the page just drawn. The page logic itself sits in QML functions of the window,
 * called by name.
 */
#include "screenshooter.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

namespace
{
QtMessageHandler s_previousHandler = nullptr;
// Guards s_warnings, as Qt may call a message handler from any thread.
QMutex s_mutex;
QStringList s_warnings;

// Platform chatter of a virtual X server says nothing about the pages, and a desktop without a
// platform style plugin is the gallery's normal setting, which the module notes once.
bool isRelevant(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        return false;
    }
    const QByteArray category(context.category ? context.category : "");
    if (category.startsWith("qt.qpa")) {
        return false;
    }
    return !(category == "vx.lumorana" && message == QLatin1String("Failed to find a Lumorana platform plugin"));
}

void collectMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isRelevant(type, context, message)) {
        QMutexLocker lock(&s_mutex);
        s_warnings << message;
    }
    // The lock is released by now, so the previous handler never runs while it is held.
    if (s_previousHandler) {
        s_previousHandler(type, context, message);
    }
}

QStringList takeWarnings()
{
    QMutexLocker lock(&s_mutex);
    QStringList warnings;
    // Swapping empties the shared list in the same step, so a message is reported for one page
    // only.
    warnings.swap(s_warnings);
    return warnings;
}

// The slide of the page row and asynchronous work (images, palettes) settle within this time.
constexpr int settleInterval = 150;
// Counted in intervals of 150 ms: a page gets at least 750 ms, and is captured after 6 s even if
// it never reports ready.
constexpr int minimumSettleSteps = 5;
constexpr int maximumSettleSteps = 40;
}

Screenshooter::Screenshooter(QQuickWindow *window, const QDir &directory, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_directory(directory)
{
}

void Screenshooter::installMessageCollector()
{
    s_previousHandler = qInstallMessageHandler(collectMessage);
}

void Screenshooter::start()
{
    m_pages = m_window->property("pageNames").toStringList();
    if (m_pages.isEmpty()) {
        qCritical("The gallery lists no pages");
        QCoreApplication::exit(1);
        return;
    }
    // The pointer of a virtual screen sits in its middle and would hover whatever is there.
    QCursor::setPos(m_window->screen(), QPoint(0, 0));
    // Waits for the event loop, which the application enters only after this call.
    QTimer::singleShot(0, this, &Screenshooter::showNext);
}

void Screenshooter::showNext()
{
    // The index starts at -1, so the first call shows page 0. It ends equal to the page count,
    // which finish() takes as proof that no page was left out.
    ++m_index;
    if (m_index >= m_pages.size() || !m_window) {
        finish();
        return;
    }
    QVariant shown;
    QMetaObject::invokeMethod(m_window, "showPage", Q_RETURN_ARG(QVariant, shown), Q_ARG(QVariant, m_pages.at(m_index)));
    if (!shown.toBool()) {
        qWarning().noquote() << "Gallery page" << m_pages.at(m_index) << "could not be shown";
    }
    m_waitSteps = 0;
    m_grown = false;
    QTimer::singleShot(settleInterval, this, &Screenshooter::capture);
}

bool Screenshooter::pageReady() const
{
    QVariant ready;
    QMetaObject::invokeMethod(m_window, "currentPageReady", Q_RETURN_ARG(QVariant, ready));
    return ready.toBool();
}

void Screenshooter::capture()
{
    if (!m_window) {
        finish();
        return;
    }
    ++m_waitSteps;
    // Below the minimum the page isn't even asked whether it is ready; at the maximum the answer
    // no longer matters.
    if (m_waitSteps < maximumSettleSteps && (m_waitSteps < minimumSettleSteps || !pageReady())) {
        QTimer::singleShot(settleInterval, this, &Screenshooter::capture);
        return;
    }
    // Once the page has settled, the window grows to hold all of it, and settles again.
    if (!m_grown) {
        // Set before the height is compared, so a page grows the window at most once and can't
        // keep the loop going. Growing restarts the step count, and the page gets a full settling
        // time at its new size.
        m_grown = true;
        QVariant height;
        QMetaObject::invokeMethod(m_window, "fullHeight", Q_RETURN_ARG(QVariant, height));
        const int wanted = height.toInt();
        if (wanted > m_window->height()) {
            m_window->setHeight(wanted);
            m_waitSteps = 0;
            QTimer::singleShot(settleInterval, this, &Screenshooter::capture);
            return;
        }
    }

    const QString name = m_pages.at(m_index);
    // Pages are numbered from 1 with two digits, so files sort in page order: index 2 named
    // "icons" gives "03-icons.png".
    const QString file = m_directory.filePath(QStringLiteral("%1-%2.png").arg(m_index + 1, 2, 10, QLatin1Char('0')).arg(name));
    const QImage image = m_window->grabWindow();
    const bool saved = !image.isNull() && image.save(file);
    if (!saved) {
        qWarning().noquote() << "Could not save the picture of page" << name << "to" << file;
    }

    QVariant overflowing;
    QMetaObject::invokeMethod(m_window, "overflowingPages", Q_RETURN_ARG(QVariant, overflowing));
    for (const QString &page : overflowing.toStringList()) {
        qWarning().noquote() << "Page wider than the window:" << page;
    }
    // Taken after the checks above, so that their own warnings count against this page as well.
    const QStringList warnings = takeWarnings();
    // Once false it stays false, and a single bad page decides the exit code.
    m_clean = m_clean && saved && warnings.isEmpty();
    m_report.append(QJsonObject{{QStringLiteral("name"), name},
                                {QStringLiteral("file"), saved ? file : QString()},
                                {QStringLiteral("warnings"), QJsonArray::fromStringList(warnings)}});
    QTextStream(stdout) << file << (warnings.isEmpty() ? QString() : QStringLiteral("  (%1 warnings)").arg(warnings.size())) << Qt::endl;
    showNext();
}

void Screenshooter::finish()
{
    QFile report(m_directory.filePath(QStringLiteral("report.json")));
    if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCritical().noquote() << "Cannot write" << report.fileName();
        QCoreApplication::exit(1);
        return;
    }
    report.write(QJsonDocument(QJsonObject{{QStringLiteral("pages"), m_report}}).toJson());
    report.close();
    int clean = 0;
    for (const QJsonValue &page : qAsConst(m_report)) {
        clean += page.toObject().value(QStringLiteral("warnings")).toArray().isEmpty() ? 1 : 0;
    }
    QTextStream(stdout) << m_report.size() << " pages drawn, " << clean << " clean; report: " << report.fileName() << Qt::endl;
    // Success also needs every page visited: if the window went away midway, the index is still
    // below the page count and the code is 1.
    QCoreApplication::exit(m_clean && m_index >= m_pages.size() ? 0 : 1);
}
