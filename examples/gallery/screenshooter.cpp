// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "screenshooter.h"
#include "shotchecks.h"

#include <tabletmodewatcher.h>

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
// Drives the gallery through its shots as a chain of single-shot timers: showNext() moves to the
// next page and scheme, capture() polls until the page has settled, grows the window if needed,
// saves and checks the picture and calls showNext() again, until finish() writes the report and
// quits. The event loop runs between the steps, which lets the QML load, animate and draw. A
// message handler gathers warnings in a list shared under a mutex, and each finished shot empties
// it, so a warning counts for the shot that was under way when it came.
QtMessageHandler s_previousHandler = nullptr;
// Guards s_warnings, as Qt calls the message handler on whichever thread logs.
QMutex s_mutex;
QStringList s_warnings;

// Platform chatter of a virtual X server says nothing about the pages, and a desktop without a
// platform style plugin is the gallery's normal setting, which the module notes once.
bool isRelevant(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        return false;
    }
    // A null category becomes an empty one, which matches neither test below, so such a message
    // counts.
    const QByteArray category(context.category ? context.category : "");
    if (category.startsWith("qt.qpa")) {
        return false;
    }
    return !(category == "vx.lumorana" && message == QLatin1String("Failed to find a Lumorana platform plugin"));
}

void collectMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The filter decides only what is collected. The lock is gone before the previous handler
    // runs, so that handler may log or be slow without holding up other threads here.
    if (isRelevant(type, context, message)) {
        QMutexLocker lock(&s_mutex);
        s_warnings << message;
    }
    if (s_previousHandler) {
        s_previousHandler(type, context, message);
    }
}

QStringList takeWarnings()
{
    QMutexLocker lock(&s_mutex);
    QStringList warnings;
    warnings.swap(s_warnings);
    return warnings;
}

// The slide of the page row and asynchronous work (images, palettes) settle within this time.
constexpr int settleInterval = 150;
// Counted in steps of settleInterval: a wait lasts at least 5 * 150 = 750 ms and at most 40 * 150
// = 6000 ms, and starts afresh when the window grows.
constexpr int minimumSettleSteps = 5;
constexpr int maximumSettleSteps = 40;
}

Screenshooter::Screenshooter(QQuickWindow *window, const QDir &directory, const QStringList &schemes, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_directory(directory)
    , m_schemes(schemes)
{
}

void Screenshooter::installMessageCollector()
{
    // To be called once: a second call would store collectMessage as its own predecessor, and each
    // message would then recurse without end.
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
    // m_index starts at -1 and showNext() counts up first, so the first shot is number 0.
    QTimer::singleShot(0, this, &Screenshooter::showNext);
}

QString Screenshooter::currentPage() const
{
    return m_pages.at(m_index % m_pages.size());
}

QString Screenshooter::currentScheme() const
{
    // With 10 pages, shot 13 is page 3 in scheme 1, both counted from 0. Valid only while m_index
    // lies within pages times schemes.
    return m_schemes.at(m_index / m_pages.size());
}

void Screenshooter::showNext()
{
    ++m_index;
    if (m_index >= m_pages.size() * m_schemes.size() || !m_window) {
        finish();
        return;
    }
    // The scheme changes only at the first page of a round. Functions written in QML take and
    // return QVariant, so the argument and the result are wrapped as such.
    if (m_index % m_pages.size() == 0) {
        QVariant applied;
        QMetaObject::invokeMethod(m_window, "applyColorScheme", Q_RETURN_ARG(QVariant, applied), Q_ARG(QVariant, currentScheme()));
        if (!applied.toBool()) {
            // Passes through the collector like any warning, so the shot that follows is not
            // counted as clean, though it is still drawn.
            qWarning().noquote() << "The gallery has no colour scheme" << currentScheme();
        }
    }
    // A phone is used with a finger, a desktop with a mouse: each shot shows the form its
    // width is made for. The pages of one form are left before the other comes, as an
    // application's pages are built in the form they show.
    const bool tablet = currentPage().endsWith(QLatin1String("-phone"));
    if (tablet != Lumorana::TabletModeWatcher::self()->isTabletMode()) {
        QVariant home;
        QMetaObject::invokeMethod(m_window, "showArea", Q_RETURN_ARG(QVariant, home), Q_ARG(QVariant, QStringLiteral("home")));
        Lumorana::TabletModeWatcher::self()->setTabletMode(tablet);
    }
    QVariant shown;
    QMetaObject::invokeMethod(m_window, "showPage", Q_RETURN_ARG(QVariant, shown), Q_ARG(QVariant, currentPage()));
    if (!shown.toBool()) {
        qWarning().noquote() << "Gallery page" << currentPage() << "could not be shown";
    }
    m_waitSteps = 0;
    m_grown = false;
    QTimer::singleShot(settleInterval, this, &Screenshooter::capture);
}

bool Screenshooter::pageReady() const
{
    QVariant ready;
    QMetaObject::invokeMethod(m_window, "currentPageReady", Q_RETURN_ARG(QVariant, ready));
    // If the call fails, the empty QVariant reads as false and capture() waits out its maximum.
    return ready.toBool();
}

void Screenshooter::capture()
{
    if (!m_window) {
        finish();
        return;
    }
    ++m_waitSteps;
    // A page that is never ready is drawn as it stands at the last step, so one stuck page cannot
    // stall the run.
    if (m_waitSteps < maximumSettleSteps && (m_waitSteps < minimumSettleSteps || !pageReady())) {
        QTimer::singleShot(settleInterval, this, &Screenshooter::capture);
        return;
    }
    // Once the page has settled, the window grows to hold all of it, and settles again.
    if (!m_grown) {
        // Set before measuring, so a page gets one growth at most and the second pass goes on to
        // the picture.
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

    const QString name = currentPage();
    const QString scheme = currentScheme();
    // The third page, "buttons-phone", in dark becomes 03-buttons-phone-dark.png. The number
    // restarts with each scheme, and the scheme in the name keeps the files apart.
    const QString file = m_directory.filePath(
        QStringLiteral("%1-%2-%3.png").arg(m_index % m_pages.size() + 1, 2, 10, QLatin1Char('0')).arg(name, scheme));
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
    ShotCheckOptions options;
    options.checkTouchTargets = Lumorana::TabletModeWatcher::self()->isTabletMode();
    options.minimumTouchTarget = m_window->property("minimumTouchTarget").toReal();
    const ShotFindings findings = checkShot(m_window, options);
    // Taken after saving, the overflow test and checkShot(), so that the warnings those steps log
    // belong to this shot and not to the next.
    const QStringList warnings = takeWarnings();
    const int found = findings.lowContrastTexts.size() + findings.smallTouchTargets.size() + findings.coveredControls.size();
    m_clean = m_clean && saved && warnings.isEmpty() && found == 0;
    m_report.append(QJsonObject{{QStringLiteral("name"), name},
                                {QStringLiteral("scheme"), scheme},
                                {QStringLiteral("tabletMode"), options.checkTouchTargets},
                                {QStringLiteral("file"), saved ? file : QString()},
                                {QStringLiteral("warnings"), QJsonArray::fromStringList(warnings)},
                                {QStringLiteral("lowContrastTexts"), findings.lowContrastTexts},
                                {QStringLiteral("smallTouchTargets"), findings.smallTouchTargets},
                                {QStringLiteral("coveredControls"), findings.coveredControls}});
    QStringList notes;
    if (!warnings.isEmpty()) {
        notes << QStringLiteral("%1 warnings").arg(warnings.size());
    }
    if (found > 0) {
        notes << QStringLiteral("%1 findings").arg(found);
    }
    QTextStream(stdout) << file << (notes.isEmpty() ? QString() : QStringLiteral("  (%1)").arg(notes.join(QStringLiteral(", ")))) << Qt::endl;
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
    // Counts clean shots from the report itself. A picture that was not saved left a warning in
    // its entry, so it is not counted here either.
    for (const QJsonValue &shot : qAsConst(m_report)) {
        const QJsonObject object = shot.toObject();
        bool empty = true;
        for (const char *list : {"warnings", "lowContrastTexts", "smallTouchTargets", "coveredControls"}) {
            empty = empty && object.value(QLatin1String(list)).toArray().isEmpty();
        }
        clean += empty ? 1 : 0;
    }
    QTextStream(stdout) << m_report.size() << " shots drawn, " << clean << " clean; report: " << report.fileName() << Qt::endl;
    // The index test catches a run cut short because the window went away: even if every shot so
    // far was clean, it exits with 1.
    QCoreApplication::exit(m_clean && m_index >= m_pages.size() * m_schemes.size() ? 0 : 1);
}
