// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_BASICTHEME_P_H
#define LUMORANA_BASICTHEME_P_H

#include "platformtheme.h"

namespace Lumorana
{
/**
 * The theme every object gets when no style plugin supplies one: its colours come from the
 * process-wide theme definition, chosen by colour set and tinted by colour group.
 */
class BasicTheme : public PlatformTheme
{
    Q_OBJECT

public:
    explicit BasicTheme(QObject *parent = nullptr);
    ~BasicTheme() override;

    // Sets this theme's colours and fonts from the definition (effective only for an owner).
    void applyDefinition();
    QColor tintedColor(const QColor &color) const;
    // color as a theme in colour group group shows it.
    static QColor tinted(const QColor &color, int group);

protected:
    bool event(QEvent *event) override;
};
}

#endif
