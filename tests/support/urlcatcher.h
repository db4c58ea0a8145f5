// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_TEST_URLCATCHER_H
#define LUMORANA_TEST_URLCATCHER_H

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace LumoranaTest
{
// Stands in for the desktop: receives the URLs the application asks to open with the schemes
// it catches, from construction until it goes.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    explicit UrlCatcher(const QStringList &schemes);
    ~UrlCatcher() override;

    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url);

private:
    QStringList m_schemes;
};
}

#endif
