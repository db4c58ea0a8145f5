// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef MNEMONICATTACHED_H
#define MNEMONICATTACHED_H

#include <QKeySequence>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <qqml.h>

// Picks a keyboard mnemonic for a control's label, unique across the process: heavier controls
// (dialog buttons, menu items) win a character over lighter ones, which then choose again.
class MnemonicAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged FINAL)
    Q_PROPERTY(QString richTextLabel READ richTextLabel NOTIFY richTextLabelChanged FINAL)
    Q_PROPERTY(QString mnemonicLabel READ mnemonicLabel NOTIFY mnemonicLabelChanged FINAL)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(ControlType controlType READ controlType WRITE setControlType NOTIFY controlTypeChanged FINAL)
    Q_PROPERTY(QKeySequence sequence READ sequence NOTIFY sequenceChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)

public:
    // A fixed underlying type, so that any number script assigns is a value it can hold.
    enum ControlType : int {
        ActionElement = 0,
        DialogButton = 1,
        MenuItem = 2,
        FormLabel = 3,
        SecondaryControl = 4,
    };
    Q_ENUM(ControlType)

    explicit MnemonicAttached(QObject *parent = nullptr);
    ~MnemonicAttached() override;

    QString label() const;
    void setLabel(const QString &label);

    QString richTextLabel() const;
    // The label in Qt's mnemonic syntax: "&" before the chosen character, "&&" for a literal one.
    QString mnemonicLabel() const;

    bool enabled() const;
    void setEnabled(bool enabled);

    ControlType controlType() const;
    void setControlType(ControlType type);

    QKeySequence sequence() const;

    bool active() const;
    void setActive(bool active);

    static MnemonicAttached *qmlAttachedProperties(QObject *object);

    // The label without mnemonic markers ("&X", "&&", and translated "(&X)" suffixes).
    static QString stripMarkers(const QString &text);

Q_SIGNALS:
    void labelChanged();
    void richTextLabelChanged();
    void mnemonicLabelChanged();
    void enabledChanged();
    void controlTypeChanged();
    void sequenceChanged();
    void activeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rankCharacters();
    void assignSequence();
    // previous: the sequence held before this assignment, so losing it is announced too.
    void assignSequence(QKeySequence previous);
    void releaseSequence();
    void setWindow(QQuickWindow *window);
    void filterWindow(bool filter);

    int m_totalWeight = 0;
    int m_baseWeight = 0;
    ControlType m_controlType = SecondaryControl;
    QMap<int, QChar> m_candidateWeights;
    QString m_label;
    QString m_shownLabel;
    QString m_underlinedLabel;
    QString m_mnemonicLabel;
    QKeySequence m_sequence;
    bool m_enabled = true;
    bool m_active = false;
    // Made active from outside: the window's Alt key is not watched until it is made inactive.
    bool m_heldActive = false;
    QPointer<QWindow> m_window;
};

QML_DECLARE_TYPEINFO(MnemonicAttached, QML_HAS_ATTACHED_PROPERTIES)

#endif
