// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "fixture.h"

#include <testpackage.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QTest>

// Builds a QML application in a temporary folder and lets tests drive it with JavaScript. Files
// are written or copied first, then load() creates the root object, and from then on run()
// evaluates expressions in its scope. The page, object and waiting helpers all go through run(),
// so they need a successful load() first.
Fixture::Fixture()
    : m_engine(new QQmlEngine)
{
    m_engine->addImportPath(LumoranaTest::importPath());
}

Fixture::~Fixture()
{
    // The root object must go before the engine it runs in. The folder is removed last, as m_dir
    // is the first member declared.
    m_root.reset();
    m_engine.reset();
}

bool Fixture::isValid() const
{
    return m_dir.isValid();
}

QString Fixture::path() const
{
    return m_dir.path();
}

QUrl Fixture::url(const QString &fileName) const
{
    return QUrl::fromLocalFile(m_dir.filePath(fileName));
}

// Replaces an existing file. A short write counts as a failure, and a missing subfolder is not
// created.
bool Fixture::write(const QString &fileName, const QByteArray &contents)
{
    QFile file(m_dir.filePath(fileName));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

bool Fixture::copy(const QString &fileName)
{
    QFile source(LumoranaTest::testSourceDir() + QStringLiteral("/navigation/data/") + fileName);
    return source.open(QIODevice::ReadOnly) && write(fileName, source.readAll());
}

QString Fixture::load(const QByteArray &mainQml)
{
    if (!write(QStringLiteral("main.qml"), mainQml)) {
        return QStringLiteral("cannot write main.qml");
    }
    QQmlComponent component(m_engine.data(), url(QStringLiteral("main.qml")));
    // A local file is compiled synchronously, so create() can follow at once; it returns null on
    // errors. A previous root is deleted only after the new one has been created.
    m_root.reset(component.create());
    return m_root ? QString() : component.errorString();
}

QString Fixture::loadRouterApplication()
{
    if (!isValid()) {
        return QStringLiteral("no temporary folder");
    }
    // The pages must be in place before main.qml is loaded, since it looks for them beside itself.
    for (const char *file : {"PlainPage.qml", "PreloadingPage.qml", "LiteralPreloadPage.qml"}) {
        if (!copy(QString::fromLatin1(file))) {
            return QStringLiteral("cannot copy %1").arg(QLatin1String(file));
        }
    }
    QFile main(LumoranaTest::testSourceDir() + QStringLiteral("/navigation/data/main.qml"));
    return main.open(QIODevice::ReadOnly) ? load(main.readAll()) : QStringLiteral("cannot read main.qml");
}

QString Fixture::pageNames()
{
    return run(QStringLiteral("pageNames()")).toString();
}

QObject *Fixture::page(int index)
{
    return object(QStringLiteral("page(%1)").arg(index));
}

QQmlEngine *Fixture::engine()
{
    return m_engine.data();
}

QObject *Fixture::root() const
{
    return m_root.data();
}

QVariant Fixture::run(const QString &expression)
{
    // Using the root's own context makes the ids and functions of main.qml visible to the
    // expression.
    QQmlExpression qmlExpression(qmlContext(m_root.data()), m_root.data(), expression);
    bool undefined = false;
    const QVariant result = qmlExpression.evaluate(&undefined);
    if (qmlExpression.hasError()) {
        qWarning() << "Script failed:" << expression << qmlExpression.error().toString();
        return QVariant();
    }
    return result;
}

QObject *Fixture::object(const QString &expression)
{
    return run(expression).value<QObject *>();
}

// Evaluates at least once, even with a timeout of 0. An expression that throws counts as false and
// warns again on each round, about every 10 ms.
bool Fixture::waitFor(const QString &expression, int timeout)
{
    QDeadlineTimer deadline(timeout);
    while (!run(expression).toBool()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(10);
    }
    return true;
}
