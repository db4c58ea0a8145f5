// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_APPEARANCE_H
#define LUMORANA_APPEARANCE_H

#include "lumorana_export.h"

#include <QColor>
#include <QObject>
#include <memory>

namespace Lumorana
{
class AppearancePrivate;

/**
 * The application-wide colour scheme and accent of the default style: which of the theme
 * definition's schemes is in effect, following the desktop's preference unless the application
 * chooses, and the accent that replaces the scheme's own. One instance per process.
 */
class LUMORANA_EXPORT Appearance : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ColorScheme colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorSchemeChanged FINAL)
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged FINAL)
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor RESET resetAccentColor NOTIFY accentColorChanged FINAL)

public:
    enum ColorScheme {
        System,
        Light,
        Dark,
    };
    Q_ENUM(ColorScheme)

    ~Appearance() override;

    // The process-wide instance, created on first use; null once the library is being unloaded.
    static Appearance *self();

    ColorScheme colorScheme() const;
    void setColorScheme(ColorScheme scheme);
    bool isDark() const;
    QColor accentColor() const;
    void setAccentColor(const QColor &color);
    // Back to the scheme's own accent.
    void resetAccentColor();

    // What the desktop prefers, as last learnt: the portal's setting where one answers, else the
    // application palette's window colour.
    bool systemPrefersDark() const;

Q_SIGNALS:
    void colorSchemeChanged();
    void darkChanged();
    void accentColorChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Appearance();
    void updateDark();

    std::unique_ptr<AppearancePrivate> d;
    friend class AppearancePrivate;
};
}

#endif
