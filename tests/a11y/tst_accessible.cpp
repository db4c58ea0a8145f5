// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "bundlecomponents.h"

#include <documentview.h>
#include <testpackage.h>

#include <algorithm>

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>

namespace
{
const char probeName[] = "Probe name";
const char probeDescription[] = "Probe description";

// How a control is made for the check and what a screen reader must then learn from it.
// "probe" is the control.
struct Control
{
    int role; // -1: any meaningful role
    QByteArray body;
    QString description; // empty: not checked
    QString name = QLatin1String(probeName);
};

// A component without a row is given this name through whichever text properties it has.
const char givenName[] = "*";

QHash<QString, QList<QPair<QString, Control>>> controlTable()
{
    const QByteArray name = QByteArray("\"") + probeName + "\"";
    const QByteArray description = QByteArray("\"") + probeDescription + "\"";
    const QString none;
    QHash<QString, QList<QPair<QString, Control>>> table;
    auto add = [&table](const char *component, const char *variant, Control control) {
        table[QLatin1String(component)].append({QLatin1String(variant), control});
    };
    // Overlays: the popup is opened before it is asked.
    add("OverlaySheet", "", {QAccessible::Dialog, "Lumo.OverlaySheet { id: probe; title: " + name + "; Lumo.Label { text: \"Body\" } }", none});
    add("Dialog", "", {QAccessible::Dialog, "Lumo.Dialog { id: probe; title: " + name + "; subtitle: " + description + " }", probeDescription});
    add("MenuDialog", "", {QAccessible::Dialog, "Lumo.MenuDialog { id: probe; title: " + name + "; subtitle: " + description
                                                   + "\n actions: [ Lumo.Action { text: \"One\" } ] }", probeDescription});
    add("PromptDialog", "", {QAccessible::Dialog, "Lumo.PromptDialog { id: probe; title: " + name + "; subtitle: " + description
                                                     + "; text: \"Sure?\" }", probeDescription});
    // Without actions for its page the drawer is disabled and does not open.
    add("ContextDrawer", "", {QAccessible::Dialog, "Lumo.Action { id: one; text: \"One\" }\n"
                                                   "Lumo.ContextDrawer { id: probe; title: " + name + "; actions: [ one ] }", none});
    add("SplitDrawer", "", {QAccessible::Grouping, "Lumo.SplitDrawer { id: probe; title: " + name + " }", none});
    add("AbstractChip", "", {QAccessible::Button, "Lumo.AbstractChip { id: probe; text: " + name + " }", none});
    add("AbstractChip", "checkable", {QAccessible::CheckBox, "Lumo.AbstractChip { id: probe; checkable: true; text: " + name + " }", none});
    // Chips are checkable unless told otherwise.
    add("Chip", "", {QAccessible::CheckBox, "Lumo.Chip { id: probe; text: " + name + " }", none});
    add("Chip", "not checkable", {QAccessible::Button, "Lumo.Chip { id: probe; checkable: false; text: " + name + " }", none});
    add("LinkButton", "", {QAccessible::Link, "Lumo.LinkButton { id: probe; text: " + name + " }", none});
    add("UrlButton", "", {QAccessible::Link, "Lumo.UrlButton { id: probe; text: " + name + "; url: " + description + " }", probeDescription});
    add("ActionTextField", "", {QAccessible::EditableText, "Lumo.ActionTextField { id: probe; placeholderText: " + name + " }", none});
    add("SearchField", "", {QAccessible::EditableText, "Lumo.SearchField { id: probe; placeholderText: " + name + " }", none});
    // Qt keeps the name of a field that hides its text empty; the hint reaches screen readers
    // as the description.
    add("PasswordField", "", {QAccessible::EditableText, "Lumo.PasswordField { id: probe; placeholderText: " + name + " }", probeName, QString()});
    add("SelectableLabel", "", {QAccessible::EditableText, "Lumo.SelectableLabel { id: probe; text: " + name + " }", none});
    add("InlineMessage", "", {QAccessible::AlertMessage, "Lumo.InlineMessage { id: probe; width: 300; text: " + name + " }", none});
    // Lists and cards.
    add("AbstractListItem", "", {QAccessible::ListItem, "Lumo.AbstractListItem { id: probe; width: 300; text: " + name + " }", none});
    add("BasicListItem", "", {QAccessible::ListItem, "Lumo.BasicListItem { id: probe; width: 300; label: " + name + "; subtitle: " + description + " }",
                              probeDescription});
    add("CheckableListItem", "", {QAccessible::CheckBox, "Lumo.CheckableListItem { id: probe; width: 300; label: " + name + "; subtitle: " + description + " }",
                                  probeDescription});
    add("SwipeListItem", "", {QAccessible::ListItem, "Lumo.SwipeListItem { id: probe; width: 300; text: " + name
                                                         + "\n actions: [ Lumo.Action { text: \"Delete\" } ] }", none});
    add("SwipeListItem2", "", {QAccessible::ListItem, "Lumo.SwipeListItem2 { id: probe; width: 300; text: " + name
                                                          + "\n actions: [ Lumo.Action { text: \"Delete\" } ] }", none});
    // The handle names itself after its row, or alone; readers know no grip, so it is a button.
    add("ListItemDragHandle", "", {QAccessible::Button, "Lumo.ListItemDragHandle { id: probe }", QStringLiteral("Up and Down move the row"), QStringLiteral("Move")});
    add("ListItemDragHandle", "in a row", {QAccessible::Button, "Lumo.BasicListItem { id: row; width: 300; label: \"Ada Lovelace\"; trailing: Lumo.ListItemDragHandle { id: probe; listItem: row } }",
                                           none, QStringLiteral("Move Ada Lovelace")});
    add("ItemViewHeader", "", {QAccessible::Heading, "Lumo.ItemViewHeader { id: probe; title: " + name + " }", none});
    add("AbstractCard", "", {QAccessible::Grouping, "Lumo.AbstractCard { id: probe; Accessible.name: " + name + "; Lumo.Label { text: \"Body\" } }", none});
    add("AbstractCard", "clickable", {QAccessible::Button, "Lumo.AbstractCard { id: probe; showClickFeedback: true; Accessible.name: " + name
                                                               + "; Lumo.Label { text: \"Body\" } }", none});
    add("Card", "", {QAccessible::Grouping, "Lumo.Card { id: probe; banner.title: " + name + "; Lumo.Label { text: " + description + " } }", none});
    add("Card", "clickable", {QAccessible::Button, "Lumo.Card { id: probe; showClickFeedback: true; banner.title: " + name + " }", none});
    return table;
}

// Components that are not controls: text, headings and pictures, and the layouts, views, bars,
// panes and page rows whose items are the controls, and the application items, which only lay out
// header, pages, drawers and footer inside a window that speaks for itself. Objects that are no
// items at all need no entry.
const QSet<QString> &notControls()
{
    static const QSet<QString> names{"Action", "Label", "Heading", "Separator", "ShadowedImage", "Hero", "FormLayout",
                                     "CardsLayout", "CardsListView", "CardsGridView", "FlexColumn", "AbstractItemViewHeader",
                                     "PlaceholderMessage", "LoadingPlaceholder", "ActionToolBar", "TabViewLayout",
                                     "Avatar", "ListSectionHeader", "PageRow", "AboutItem", "CategorizedSettings",
                                     "PageTab", "SwipeNavigator", "AbstractApplicationItem", "ApplicationItem"};
    return names;
}

bool meaningful(QAccessible::Role role)
{
    return role != QAccessible::NoRole && role != QAccessible::Client && role != QAccessible::Pane;
}

// Qt 5.15 reports a control's template role, and static text for any text item, whatever the
// item declares; such a component speaks through an inner item, which a screen reader meets as
// the control's child. This is the control itself or that child.
QAccessibleInterface *speaker(QAccessibleInterface *control, int role)
{
    const auto fits = [role](QAccessibleInterface *candidate) {
        return role < 0 ? meaningful(candidate->role()) : candidate->role() == QAccessible::Role(role);
    };
    if (fits(control)) {
        return control;
    }
    for (int i = 0; i < control->childCount(); ++i) {
        if (QAccessibleInterface *child = control->child(i); child && fits(child)) {
            return child;
        }
    }
    return control;
}

// Whether a dialog lies anywhere beneath the interface: a popup's body is not a second dialog.
bool holdsDialog(QAccessibleInterface *node)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (child && (child->role() == QAccessible::Dialog || holdsDialog(child))) {
            return true;
        }
    }
    return false;
}

// The names of the interface and of everything beneath it.
QStringList namesBeneath(QAccessibleInterface *node)
{
    QStringList names{node->text(QAccessible::Name)};
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i)) {
            names += namesBeneath(child);
        }
    }
    return names;
}

QByteArray document(int minor, const QByteArray &body)
{
    return "import QtQuick 2.15\nimport org.zeq.lumorana 2." + QByteArray::number(minor) + " as Lumo\nItem {\n    width: 600\n    height: 500\n" + body
        + "\n}\n";
}
}

class TestAccessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Each test switches the platform's accessibility on, as a screen reader does.
        QVERIFY2(QGuiApplicationPrivate::platformIntegration()->accessibility(), "the platform offers no accessibility");
    }

    void controls_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // Whether the screen reader turns up once the control is on screen rather than before.
        QTest::addColumn<bool>("later");

        const auto table = controlTable();
        for (const BundleComponent &component : bundleComponents) {
            const QString name = QLatin1String(component.name);
            // Files the module does not register are the style's own (its Theme, say).
            if (component.minor < 0 || notControls().contains(name)) {
                QVERIFY2(!table.contains(name), qPrintable(name + QStringLiteral(" is listed as a control and as none")));
                continue;
            }
            if (!table.contains(name)) {
                // A component without a row of its own is made bare and given a text through
                // whichever of its text properties it has.
                for (const bool later : {false, true}) {
                    QTest::addRow("%s%s", component.name, later ? ", reader later" : "")
                        << component.minor << QByteArray("Lumo.") + component.name + " { id: probe }" << -1 << QString::fromLatin1(givenName) << QString() << later;
                }
                continue;
            }
            for (const auto &row : table.value(name)) {
                const QString tag = row.first.isEmpty() ? name : name + QLatin1Char(' ') + row.first;
                for (const bool later : {false, true}) {
                    QTest::newRow(qPrintable(later ? tag + QStringLiteral(", reader later") : tag))
                        << component.minor << row.second.body << row.second.role << row.second.name << row.second.description << later;
                }
            }
        }
        // Every row of the table names a file that exists.
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            const bool exists = std::any_of(std::begin(bundleComponents), std::end(bundleComponents), [&it](const BundleComponent &component) {
                return it.key() == QLatin1String(component.name) && component.minor >= 0;
            });
            QVERIFY2(exists, qPrintable(it.key() + QStringLiteral(" is no component of the bundle")));
        }
    }

    void controls()
    {
        QFETCH(int, minor);
        QFETCH(QByteArray, body);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, later);

        // What a screen reader turning up does: controls then fill in their own roles and names.
        QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
        accessibility->setActive(!later);

        QQuickView view;
        QString error;
        QObject *root = LumoranaTest::showDocument(view, document(minor, body), QUrl(QStringLiteral("qrc:/accessibletest.qml")), &error);
        QVERIFY2(root, qPrintable(error));
        if (later) {
            accessibility->setActive(true);
        }
        QVERIFY(QAccessible::isActive());

        QQmlExpression find(qmlContext(root), root, QStringLiteral("probe"));
        QObject *probe = qvariant_cast<QObject *>(find.evaluate());
        QVERIFY(probe);
        QString expectedName = name;
        bool ownName = false;
        if (expectedName == QLatin1String(givenName)) {
            expectedName = QLatin1String(probeName);
            bool given = false;
            for (const char *property : {"text", "title", "label"}) {
                if (probe->metaObject()->indexOfProperty(property) >= 0 && probe->setProperty(property, expectedName)) {
                    given = true;
                }
            }
            // Nothing to name it with: its own name must do.
            ownName = !given;
        }

        QAccessibleInterface *accessible = nullptr;
        if (auto window = qobject_cast<QQuickWindow *>(probe)) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            accessible = QAccessible::queryAccessibleInterface(window);
            QVERIFY(accessible);
            QVERIFY2(role < 0 || accessible->role() == QAccessible::Role(role), qPrintable(QString::number(accessible->role(), 16)));
        } else {
            QObject *node = probe;
            if (probe->inherits("QQuickPopup")) {
                QMetaObject::invokeMethod(probe, "open");
                QTRY_VERIFY(probe->property("opened").toBool());
                // The popup's own item, its content's parent, is the one dialog a reader meets;
                // a docked drawer is a part of the window, and its content speaks for it.
                auto content = qvariant_cast<QQuickItem *>(probe->property("contentItem"));
                QVERIFY(content);
                node = probe->property("modal").toBool() ? content->parentItem() : content;
                QVERIFY(node);
            } else if (!qobject_cast<QQuickItem *>(probe)) {
                QSKIP("not an item: no control");
            }
            QTest::qWait(50);
            accessible = QAccessible::queryAccessibleInterface(node);
            QVERIFY2(accessible, "invisible to screen readers");
            accessible = speaker(accessible, role);
            if (role >= 0) {
                QCOMPARE(accessible->role(), QAccessible::Role(role));
            } else {
                QVERIFY2(meaningful(accessible->role()), qPrintable(QStringLiteral("role 0x%1").arg(accessible->role(), 0, 16)));
            }
        }
        const QString shownName = accessible->text(QAccessible::Name);
        if (ownName) {
            QVERIFY2(!shownName.trimmed().isEmpty(), "no accessible name");
        } else {
            QCOMPARE(shownName, expectedName);
        }
        if (!description.isEmpty()) {
            QCOMPARE(accessible->text(QAccessible::Description), description);
        }
        if (accessible->role() == QAccessible::Dialog) {
            QVERIFY2(!holdsDialog(accessible), "a dialog inside the dialog");
        }
    }

    // What a screen reader asks of a control reaches it.
    void actions_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("action");
        // Evaluated in the document afterwards; "clicks" counts the control's clicked().
        QTest::addColumn<QString>("check");

        const QString press = QAccessibleActionInterface::pressAction();
        const QString toggle = QAccessibleActionInterface::toggleAction();
        QTest::newRow("LinkButton") << 6 << QByteArray("Lumo.LinkButton { id: probe; text: \"Link\"; onClicked: clicks++ }") << int(QAccessible::Link)
                                    << press << "clicks === 1";
        QTest::newRow("Card clickable") << 4 << QByteArray("Lumo.Card { id: probe; showClickFeedback: true; banner.title: \"Card\"; onClicked: clicks++ }")
                                        << int(QAccessible::Button) << press << "clicks === 1";
        // A card that does not look clickable does not act as if it were.
        QTest::newRow("Card not clickable") << 4 << QByteArray("Lumo.Card { id: probe; banner.title: \"Card\"; onClicked: clicks++ }")
                                            << int(QAccessible::Grouping) << press << "clicks === 0";
        QTest::newRow("CheckableListItem") << 14 << QByteArray("Lumo.CheckableListItem { id: probe; width: 300; label: \"Row\" }") << int(QAccessible::CheckBox)
                                           << toggle << "probe.checked";
        QTest::newRow("CheckableListItem twice") << 14 << QByteArray("Lumo.CheckableListItem { id: probe; width: 300; label: \"Row\"; checked: true }")
                                                 << int(QAccessible::CheckBox) << toggle << "!probe.checked";
        // Rows are tab stops: a reader's activate command must reach them as a click does.
        QTest::newRow("BasicListItem") << 20 << QByteArray("Lumo.BasicListItem { id: probe; width: 300; label: \"Row\"; onClicked: clicks++ }")
                                       << int(QAccessible::ListItem) << press << "clicks === 1";
        QTest::newRow("AbstractListItem checkable") << 20 << QByteArray("Lumo.AbstractListItem { id: probe; width: 300; text: \"Row\"; checkable: true; onClicked: clicks++ }")
                                                    << int(QAccessible::ListItem) << press << "clicks === 1 && probe.checked";
        QTest::newRow("CheckableListItem row") << 20 << QByteArray("Lumo.CheckableListItem { id: probe; width: 300; label: \"Row\"; onToggled: clicks++ }")
                                               << int(QAccessible::ListItem) << toggle << "clicks === 1 && probe.checked";
        QTest::newRow("SwipeListItem") << 20 << QByteArray("Lumo.SwipeListItem { id: probe; width: 300; text: \"Row\"; onClicked: clicks++\n"
                                                          " actions: [ Lumo.Action { text: \"Delete\" } ] }")
                                       << int(QAccessible::ListItem) << press << "clicks === 1";
    }

    void actions()
    {
        QFETCH(int, minor);
        QFETCH(QByteArray, body);
        QFETCH(int, role);
        QFETCH(QString, action);
        QFETCH(QString, check);

        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QQuickView view;
        QString error;
        QObject *root = LumoranaTest::showDocument(view, document(minor, "property int clicks: 0\n" + body),
                                                   QUrl(QStringLiteral("qrc:/accessibletest.qml")), &error);
        QVERIFY2(root, qPrintable(error));

        QQmlExpression find(qmlContext(root), root, QStringLiteral("probe"));
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(qvariant_cast<QObject *>(find.evaluate()));
        QVERIFY(control);
        QAccessibleInterface *accessible = speaker(control, role);
        QCOMPARE(accessible->role(), QAccessible::Role(role));
        QAccessibleActionInterface *actions = accessible->actionInterface();
        QVERIFY(actions);
        // Offered, so that a reader over AT-SPI sees it, and not only run when asked.
        QVERIFY2(actions->actionNames().contains(action), qPrintable(actions->actionNames().join(QLatin1Char(','))));
        actions->doAction(action);
        QQmlExpression result(qmlContext(root), root, check);
        QVERIFY2(result.evaluate().toBool(), qPrintable(check));
        if (role == QAccessible::CheckBox) {
            // The reader hears the new state.
            QQmlExpression checked(qmlContext(root), root, QStringLiteral("probe.checked"));
            QCOMPARE(bool(accessible->state().checked), checked.evaluate().toBool());
        }
    }

    // Text speaks as shown, markup not read out; buttons that repeat on every row or chip say
    // which one they act on.
    void names_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("name");
        // Whether the name is the control's own or that of an item inside it.
        QTest::addColumn<bool>("beneath");
        QTest::newRow("plain") << QByteArray("Lumo.Label { id: probe; text: \"Save <now>\"; textFormat: Text.PlainText }") << "Save <now>" << false;
        QTest::newRow("styled") << QByteArray("Lumo.Label { id: probe; text: \"<u>S</u>ave\"; textFormat: Text.StyledText }") << "Save" << false;
        QTest::newRow("rich, entities") << QByteArray("Lumo.Label { id: probe; text: \"<b>Salt</b> &amp; pepper\"; textFormat: Text.RichText }")
                                        << "Salt & pepper" << false;
        QTest::newRow("automatic") << QByteArray("Lumo.Label { id: probe; text: \"<i>Save</i> As\" }") << "Save As" << false;
        // A heading is read as a heading.
        QTest::newRow("heading") << QByteArray("Lumo.Heading { id: probe; level: 2; text: \"<b>Tea</b> time\" }") << "Tea time" << true;
        QTest::newRow("chip") << QByteArray("Lumo.Chip { id: probe; text: \"Ada Lovelace\"; closable: true }") << "Remove Ada Lovelace" << true;
        QTest::newRow("swipe row, inline action") << QByteArray("Lumo.SwipeListItem { id: probe; width: 300; text: \"Lunch on Friday?\"; alwaysVisibleActions: true\n"
                                                              " actions: [ Lumo.Action { text: \"Delete\"; icon.name: \"edit-delete\" } ] }")
                                                << "Delete Lunch on Friday?" << true;
        // The handle shows in the touch form.
        QTest::newRow("swipe row, handle") << QByteArray("Lumo.SwipeListItem { id: probe; width: 300; text: \"Lunch on Friday?\"; alwaysVisibleActions: false; __touch: true\n"
                                                       " actions: [ Lumo.Action { text: \"Delete\"; icon.name: \"edit-delete\" } ] }")
                                         << "Actions for Lunch on Friday?" << true;
    }

    void names()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, name);
        QFETCH(bool, beneath);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QQuickView view;
        QString error;
        QObject *root = LumoranaTest::showDocument(view, document(20, body), QUrl(QStringLiteral("qrc:/accessibletest.qml")), &error);
        QVERIFY2(root, qPrintable(error));
        QQmlExpression find(qmlContext(root), root, QStringLiteral("probe"));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(qvariant_cast<QObject *>(find.evaluate()));
        QVERIFY(accessible);
        if (beneath) {
            const QStringList names = namesBeneath(accessible);
            QVERIFY2(names.contains(name), qPrintable(names.join(QLatin1String(" | "))));
            if (body.startsWith("Lumo.Heading")) {
                QCOMPARE(speaker(accessible, QAccessible::Heading)->role(), QAccessible::Heading);
                QCOMPARE(speaker(accessible, QAccessible::Heading)->text(QAccessible::Name), name);
            }
        } else {
            QCOMPARE(accessible->text(QAccessible::Name), name);
        }
    }
};

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
