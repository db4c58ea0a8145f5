// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef AVATARGROUP_H
#define AVATARGROUP_H

#include <QObject>
#include <QVariant>

// The grouped property through which an avatar receives its main and secondary actions.
class AvatarGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant main READ main WRITE setMain NOTIFY mainActionChanged FINAL)
    Q_PROPERTY(QVariant secondary READ secondary WRITE setSecondary NOTIFY secondaryActionChanged FINAL)

public:
    using QObject::QObject;

    QVariant main() const;
    void setMain(const QVariant &main);

    QVariant secondary() const;
    void setSecondary(const QVariant &secondary);

Q_SIGNALS:
    void mainActionChanged();
    void secondaryActionChanged();

private:
    QVariant m_main;
    QVariant m_secondary;
};

#endif
