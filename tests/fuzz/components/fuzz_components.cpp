// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Hostile property values for every component of the module, read from the input: which type,
// then steps that set a writable property to null, undefined, NaN, plus or minus infinity, a
// 1 MB string, a value of the wrong type, a list of 10,000 numbers or nulls or an object of the
// wrong kind, open or close it, run the event loop, or destroy it (its parent first or last) and
// make it again. The types and their properties come from the type description the build writes
// beside the plugin. No step may crash, take more than a few seconds or keep a lot of memory.
#include "fuzzsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJSValue>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <memory>

namespace
{
struct Type {
    QString name;
    QStringList properties;
};

// The creatable types of the public module and their public writable properties.
QList<Type> readTypes(int *newestMinor)
{
    QList<Type> types;
    QFile file(QStringLiteral(LUMORANA_QML_IMPORT_DIR "/org/zeq/lumorana/plugins.qmltypes"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return types;
    }
    const QString description = QString::fromUtf8(file.readAll());
    static const QRegularExpression block(QStringLiteral("\\n    Component \\{\\n(.*?)\\n    \\}"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression exportEntry(QStringLiteral("\"org\\.zeq\\.lumorana/(\\w+) 2\\.(\\d+)\""));
    static const QRegularExpression property(QStringLiteral("Property \\{ name: \"(\\w+)\"([^\\n]*)\\}"));
    static const QRegularExpression nameEntry(QStringLiteral("\\n        name: \"([^\"]+)\""));
    static const QRegularExpression prototypeEntry(QStringLiteral("\\n        prototype: \"([^\"]+)\""));
    // Each description's own properties and its prototype, to gather what a type inherits
    // from the module's other types.
    QHash<QString, QPair<QString, QStringList>> described;
    const auto writable = [](const QString &body) {
        QStringList properties;
        for (auto entries = property.globalMatch(body); entries.hasNext();) {
            const auto entry = entries.next();
            if (!entry.captured(2).contains(QLatin1String("isReadonly: true")) && !entry.captured(1).startsWith(QLatin1String("__"))) {
                properties << entry.captured(1);
            }
        }
        return properties;
    };
    for (auto blocks = block.globalMatch(description); blocks.hasNext();) {
        const QString body = QLatin1Char('\n') + blocks.next().captured(1);
        described.insert(nameEntry.match(body).captured(1), {prototypeEntry.match(body).captured(1), writable(body)});
    }
    // What every item has from Qt, beside what the module adds.
    const QStringList common = {QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("visible"), QStringLiteral("enabled"),
                                QStringLiteral("opacity"), QStringLiteral("text"), QStringLiteral("title"), QStringLiteral("padding"),
                                QStringLiteral("spacing"), QStringLiteral("font"), QStringLiteral("icon"), QStringLiteral("checked"),
                                QStringLiteral("model"), QStringLiteral("currentIndex"), QStringLiteral("contentItem"), QStringLiteral("background")};
    for (auto blocks = block.globalMatch(description); blocks.hasNext();) {
        const QString body = QLatin1Char('\n') + blocks.next().captured(1);
        const QString exports = body.section(QStringLiteral("exports: ["), 1).section(QLatin1Char(']'), 0, 0);
        const bool creatable = !body.contains(QLatin1String("isCreatable: false")) && !body.contains(QLatin1String("isSingleton: true"));
        QStringList properties = writable(body);
        for (QString prototype = prototypeEntry.match(body).captured(1); described.contains(prototype) && properties.size() < 1000;) {
            properties << described.value(prototype).second;
            prototype = described.value(prototype).first;
        }
        properties << common;
        properties.removeDuplicates();
        for (auto entries = exportEntry.globalMatch(exports); entries.hasNext();) {
            const auto entry = entries.next();
            *newestMinor = std::max(*newestMinor, entry.captured(2).toInt());
            const bool known = std::any_of(types.cbegin(), types.cend(), [&entry](const Type &type) {
                return type.name == entry.captured(1);
            });
            if (creatable && !known) {
                types.append({entry.captured(1), properties});
            }
        }
    }
    std::sort(types.begin(), types.end(), [](const Type &a, const Type &b) {
        return a.name < b.name;
    });
    return types;
}

// Resident memory in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : 0;
}

enum Step { SetProperty, Open, Close, RunEvents, Remake, StepCount };

// Values built once per engine by script; the index is the input's choice.
const char valueScript[] = R"(
(function(kind, others) {
    if (!this.__huge) {
        this.__huge = new Array(1024 * 1024 + 1).join("x")
        this.__numbers = []
        this.__nulls = []
        for (let i = 0; i < 10000; ++i) { this.__numbers.push(i); this.__nulls.push(null) }
    }
    switch (kind) {
    case 0: return null
    case 1: return undefined
    case 2: return NaN
    case 3: return Infinity
    case 4: return -Infinity
    case 5: return this.__huge
    case 6: return this.__numbers
    case 7: return this.__nulls
    case 8: return others.item
    case 9: return others.object
    case 10: return { text: 1, icon: null, visible: "no" }
    case 11: return "text"
    case 12: return -1e300
    case 13: return true
    case 14: return [others.item, null, others.object, 7]
    default: return ""
    }
})
)";
const int valueCount = 16;

// Sets the property as a binding-free script assignment would, swallowing the type errors.
const char assignScript[] = "(function(target, name, value) { try { target[name] = value } catch (e) {} })";

QList<Type> types;
int minor = 0;

// An engine and a window of their own for every input: the script heap goes with the engine, so
// what is left after an input is what the module kept.
class Fixture
{
public:
    Fixture()
    {
        engine.addImportPath(QStringLiteral(LUMORANA_QML_IMPORT_DIR));
        window.resize(480, 640);
        window.show();
        makeValue = engine.evaluate(QString::fromLatin1(valueScript));
        assign = engine.evaluate(QString::fromLatin1(assignScript));
        QQmlComponent others(&engine);
        others.setData("import QtQuick 2.15\nQtObject { property Item item: Item {}; property QtObject object: Timer {} }", QUrl(QStringLiteral("qrc:/others.qml")));
        otherObjects.reset(others.create());
        othersValue = engine.newQObject(otherObjects.get());
        QQmlEngine::setObjectOwnership(otherObjects.get(), QQmlEngine::CppOwnership);
    }

    QQmlComponent *component(int index)
    {
        auto &slot = components[index];
        if (!slot) {
            slot = std::make_unique<QQmlComponent>(&engine);
            const QByteArray document = "import QtQuick 2.15\nimport org.zeq.lumorana 2." + QByteArray::number(minor) + " as Lumo\nItem {\n    Lumo."
                + types.at(index).name.toUtf8() + " { objectName: \"probe\" }\n}\n";
            slot->setData(document, QUrl(QStringLiteral("qrc:/fuzz_%1.qml").arg(types.at(index).name)));
        }
        return slot.get();
    }

    QQmlEngine engine;
    QQuickWindow window;
    QJSValue makeValue;
    QJSValue assign;
    std::unique_ptr<QObject> otherObjects;
    QJSValue othersValue;
    std::map<int, std::unique_ptr<QQmlComponent>> components;
};

// One made instance: a holder item in the window with the probe inside.
class Instance
{
public:
    Instance(QQmlComponent *component, QQuickWindow &window)
    {
        holder.reset(qobject_cast<QQuickItem *>(component->create()));
        if (holder) {
            holder->setParentItem(window.contentItem());
            holder->setSize(window.size());
            probe = holder->findChild<QObject *>(QStringLiteral("probe"));
        }
    }
    ~Instance()
    {
        destroy(false);
    }
    void destroy(bool parentFirst)
    {
        if (!parentFirst && probe) {
            delete probe.data();
        }
        holder.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<QQuickItem> holder;
    QPointer<QObject> probe;
};

void invoke(QObject *probe, const char *method)
{
    if (auto window = qobject_cast<QWindow *>(probe)) {
        if (qstrcmp(method, "open()") == 0) {
            window->show();
        } else {
            window->close();
        }
        return;
    }
    const QByteArray signature(method);
    if (probe->metaObject()->indexOfMethod(signature) >= 0) {
        QMetaObject::invokeMethod(probe, signature.left(signature.indexOf('(')).constData());
    }
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QUICK_BACKEND", "software");
    FuzzSupport::ensureApplication();
    types = readTypes(&minor);
    FUZZ_CHECK(!types.isEmpty());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Input in(data, size);
    const auto fixture = std::make_unique<Fixture>();
    const int index = in.word() % types.size();
    const Type &type = types.at(index);
    QQmlComponent *component = fixture->component(index);
    FUZZ_CHECK(component->isReady());
    auto instance = std::make_unique<Instance>(component, fixture->window);
    FUZZ_CHECK(instance->probe);

    for (int steps = 0; !in.atEnd() && steps < 256; ++steps) {
        const qint64 before = residentBytes();
        QElapsedTimer timer;
        timer.start();
        const int step = in.byte() % StepCount;
        const quint16 which = in.word();
        const int kind = in.byte() % valueCount;
        if (!instance->probe) {
            // Gone by itself (a page popped, a popup that destroys itself): make it again.
            instance = std::make_unique<Instance>(component, fixture->window);
        }
        QObject *probe = instance->probe;
        switch (Step(step)) {
        case SetProperty:
            if (!type.properties.isEmpty() && probe) {
                const QJSValue value = fixture->makeValue.call({QJSValue(kind), fixture->othersValue});
                const QString name = type.properties.at(which % type.properties.size());
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
                // Qt 6.4's own Item crashes when its palette is reset (QQuickPalette::reset
                // reads a colour provider that was never made), with or without our types.
                if (name == QLatin1String("palette") && (value.isUndefined() || value.isNull())) {
                    break;
                }
#endif
                fixture->assign.call({fixture->engine.newQObject(probe), QJSValue(name), value});
                if (!qEnvironmentVariableIsEmpty("LUMORANA_FUZZ_VERBOSE")) {
                    std::fprintf(stderr, "%s.%s = value %d, now %s\n", qPrintable(type.name), qPrintable(name), kind,
                                 qPrintable(probe->property(qPrintable(name)).toString().left(40)));
                }
                QQmlEngine::setObjectOwnership(probe, QQmlEngine::CppOwnership);
            }
            break;
        case Open:
            if (probe) {
                invoke(probe, "open()");
            }
            break;
        case Close:
            if (probe) {
                invoke(probe, "close()");
            }
            break;
        case RunEvents:
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            break;
        case Remake:
            instance->destroy(kind % 2 == 0);
            instance = std::make_unique<Instance>(component, fixture->window);
            break;
        case StepCount:
            break;
        }
        QCoreApplication::processEvents();
        // Bounded per step: a few seconds and well under the memory of a few hundred such strings.
        FUZZ_CHECK(timer.elapsed() < 5000);
        FUZZ_CHECK(residentBytes() - before < qint64(512) * 1024 * 1024);
    }
    instance.reset();
    QCoreApplication::processEvents();
    return 0;
}
