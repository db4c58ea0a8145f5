// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_COMPATIBILITYTHEMEDEFINITION_P_H
#define LUMORANA_COMPATIBILITYTHEMEDEFINITION_P_H

#include "basicthemedefinition.h"

#include <QPointer>

namespace Lumorana
{
/**
 * Wraps a legacy theme file whose root is not a BasicThemeDefinition: its colours are copied
 * over whenever one of them changes, and its propagation methods are called for every theme.
 */
class CompatibilityThemeDefinition : public BasicThemeDefinition
{
    Q_OBJECT

public:
    CompatibilityThemeDefinition(QObject *object, QObject *parent = nullptr);
    ~CompatibilityThemeDefinition() override;

    void syncToQml(PlatformTheme *object) override;

public Q_SLOTS:
    void syncFromQml();

private:
    QPointer<QObject> m_object;
};
}

#endif
