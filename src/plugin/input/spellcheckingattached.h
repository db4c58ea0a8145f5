// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef SPELLCHECKINGATTACHED_H
#define SPELLCHECKINGATTACHED_H

#include <QObject>
#include <qqml.h>

// The flag text controls of the style read to switch spell checking on; creatable and attachable.
class SpellCheckingAttached : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)

public:
    explicit SpellCheckingAttached(QObject *parent = nullptr);

    bool enabled() const;
    void setEnabled(bool enabled);

    static SpellCheckingAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void enabledChanged();

private:
    bool m_enabled = false;
};

QML_DECLARE_TYPEINFO(SpellCheckingAttached, QML_HAS_ATTACHED_PROPERTIES)

#endif
