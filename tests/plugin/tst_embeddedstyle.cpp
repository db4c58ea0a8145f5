// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <testpackage.h>

// The test style is compiled into this program; it runs in an empty folder, not in a package.
class TestEmbeddedStyle : public QObject
{
    Q_OBJECT

    QTemporaryDir m_empty;

    QString errorsOf(QQmlEngine &engine, const QByteArray &source)
    {
        QQmlComponent component(&engine);
        component.setData(source, QUrl(QStringLiteral("test.qml")));
        QScopedPointer<QObject> object(component.create());
        return object ? QString() : component.errorString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_empty.isValid());
        QVERIFY(QDir::setCurrent(m_empty.path()));
    }

    void embeddedBundleWinsOverTheDefault()
    {
        QQmlEngine engine;
        engine.addImportPath(LumoranaTest::importPath());
        QQmlComponent component(&engine);
        component.setData("import org.zeq.lumorana 2.20 as Lumo\nLumo.Label {}", QUrl(QStringLiteral("label.qml")));
        QScopedPointer<QObject> label(component.create());
        QVERIFY2(label, qPrintable(component.errorString()));
        QCOMPARE(label->property("origin").toString(), QStringLiteral("root"));

        // The default style is not mixed in: what the embedded bundle lacks stays missing.
        const QString card = errorsOf(engine, "import org.zeq.lumorana 2.20 as Lumo\nLumo.Card {}");
        QVERIFY2(card.contains(QLatin1String("qrc:/android_rcc_bundle/qml/org/zeq/lumorana.2/Card.qml:-1 No such file or directory")), qPrintable(card));
    }
};

QTEST_MAIN(TestEmbeddedStyle)
#include "tst_embeddedstyle.moc"
