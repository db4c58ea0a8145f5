// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef GALLERY_SCREENSHOOTER_H
#define GALLERY_SCREENSHOOTER_H

#include <QDir>
#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QQuickWindow;

// Visits every gallery page in turn in each colour scheme asked for, at the width the page's name
// asks for (a phone's in tablet mode, a desktop's out of it), grows the window until the whole
// page fits (scrolled content included), saves what it shows as a PNG, and records the warnings
// each shot produced and what the shot checks found (faint texts, small touch targets, controls
// under floating ones). Writes "report.json" beside the pictures and quits the application with
// 0 when every shot came up clean, 1 otherwise.
class Screenshooter : public QObject
{
    Q_OBJECT

public:
    Screenshooter(QQuickWindow *window, const QDir &directory, const QStringList &schemes, QObject *parent = nullptr);

    void start();

    // Installed as the message handler: collects warnings and passes every message on.
    static void installMessageCollector();

private:
    void showNext();
    QString currentPage() const;
    QString currentScheme() const;
    void capture();
    void finish();
    bool pageReady() const;

    QPointer<QQuickWindow> m_window;
    QDir m_directory;
    QStringList m_pages;
    QStringList m_schemes;
    // Shots are counted over every scheme: shot n shows page n % pages in scheme n / pages.
    int m_index = -1;
    int m_waitSteps = 0;
    bool m_grown = false;
    QJsonArray m_report;
    bool m_clean = true;
};

#endif
