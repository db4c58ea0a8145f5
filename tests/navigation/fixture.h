// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef NAVIGATION_FIXTURE_H
#define NAVIGATION_FIXTURE_H

#include <QHash>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QVariant>

// A QML application written into a temporary folder: its files, an engine that imports the
// module, and the root object of "main.qml". Tests drive it with JavaScript evaluated in the
// root object's scope, as the application's own code would run.
class Fixture
{
public:
    Fixture();
    ~Fixture();

    bool isValid() const;
    QString path() const;
    QUrl url(const QString &fileName) const;
    bool write(const QString &fileName, const QByteArray &contents);
    // Copies a file of the test's own data folder into the application's folder.
    bool copy(const QString &fileName);
    // Writes "main.qml" and creates it; empty string on success, else the errors.
    QString load(const QByteArray &mainQml);
    // The router application of the data folder, its pages beside it.
    QString loadRouterApplication();
    // In the router application: the object names of the stack's pages, and one page.
    QString pageNames();
    QObject *page(int index);

    QQmlEngine *engine();
    QObject *root() const;
    // Evaluates JavaScript in the root object's scope; a thrown error fails with a warning and
    // gives an invalid value.
    QVariant run(const QString &expression);
    QObject *object(const QString &expression);
    // Processes events until the expression is true or the time is up.
    bool waitFor(const QString &expression, int timeout = 60000);

private:
    QTemporaryDir m_dir;
    QScopedPointer<QQmlEngine> m_engine;
    QScopedPointer<QObject> m_root;
};

#endif
