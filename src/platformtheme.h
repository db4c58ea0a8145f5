// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_PLATFORMTHEME_H
#define LUMORANA_PLATFORMTHEME_H

#include "lumorana_export.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPalette>
#include <QtQml>

#include <memory>

class QQuickPalette;

namespace Lumorana
{
class PlatformThemeData;
class PlatformThemePrivate;

/**
 * The attached "Theme" of every visual object: colours, fonts and palette of a colour set and
 * colour group. Themes of a subtree share the record of their nearest owning ancestor; style
 * implementations subclass this and fill in the colours through the style setters.
 */
class LUMORANA_EXPORT PlatformTheme : public QObject
{
    Q_OBJECT

    Q_PROPERTY(ColorSet colorSet READ colorSet WRITE setColorSet NOTIFY colorSetChanged FINAL)
    Q_PROPERTY(ColorGroup colorGroup READ colorGroup WRITE setColorGroup NOTIFY colorGroupChanged FINAL)
    Q_PROPERTY(bool inherit READ inherit WRITE setInherit NOTIFY inheritChanged FINAL)

    // The twenty colour roles, in role order. Setting one makes it a custom colour of this theme;
    // resetting it (undefined in QML) returns to the style's colour.
    Q_PROPERTY(QColor textColor READ textColor WRITE setCustomTextColor RESET setCustomTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor WRITE setCustomDisabledTextColor RESET setCustomDisabledTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setCustomHighlightedTextColor RESET setCustomHighlightedTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor activeTextColor READ activeTextColor WRITE setCustomActiveTextColor RESET setCustomActiveTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setCustomLinkColor RESET setCustomLinkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor visitedLinkColor READ visitedLinkColor WRITE setCustomVisitedLinkColor RESET setCustomVisitedLinkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor negativeTextColor READ negativeTextColor WRITE setCustomNegativeTextColor RESET setCustomNegativeTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor neutralTextColor READ neutralTextColor WRITE setCustomNeutralTextColor RESET setCustomNeutralTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor positiveTextColor READ positiveTextColor WRITE setCustomPositiveTextColor RESET setCustomPositiveTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setCustomBackgroundColor RESET setCustomBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor alternateBackgroundColor READ alternateBackgroundColor WRITE setCustomAlternateBackgroundColor RESET setCustomAlternateBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setCustomHighlightColor RESET setCustomHighlightColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor activeBackgroundColor READ activeBackgroundColor WRITE setCustomActiveBackgroundColor RESET setCustomActiveBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor linkBackgroundColor READ linkBackgroundColor WRITE setCustomLinkBackgroundColor RESET setCustomLinkBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor visitedLinkBackgroundColor READ visitedLinkBackgroundColor WRITE setCustomVisitedLinkBackgroundColor RESET setCustomVisitedLinkBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor negativeBackgroundColor READ negativeBackgroundColor WRITE setCustomNegativeBackgroundColor RESET setCustomNegativeBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor neutralBackgroundColor READ neutralBackgroundColor WRITE setCustomNeutralBackgroundColor RESET setCustomNeutralBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor positiveBackgroundColor READ positiveBackgroundColor WRITE setCustomPositiveBackgroundColor RESET setCustomPositiveBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setCustomFocusColor RESET setCustomFocusColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setCustomHoverColor RESET setCustomHoverColor NOTIFY colorsChanged FINAL)

    Q_PROPERTY(QFont defaultFont READ defaultFont NOTIFY defaultFontChanged FINAL)
    Q_PROPERTY(QFont smallFont READ smallFont NOTIFY smallFontChanged FINAL)
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt Quick 6 items take their palette as an object, which QML cannot make from a QPalette.
    Q_MOC_INCLUDE(<QtQuick/private/qquickpalette_p.h>)
    Q_PROPERTY(QQuickPalette *palette READ quickPalette NOTIFY paletteChanged FINAL)
#else
    Q_PROPERTY(QPalette palette READ palette NOTIFY paletteChanged FINAL)
#endif

public:
    // A fixed underlying type: QML may hand over any int, which the setters then reject.
    enum ColorSet : int {
        View = 0,
        Window,
        Button,
        Selection,
        Tooltip,
        Complementary,
        Header,
        ColorSetCount,
    };
    Q_ENUM(ColorSet)

    enum ColorGroup : int {
        Disabled = QPalette::Disabled,
        Active = QPalette::Active,
        Inactive = QPalette::Inactive,
        Normal = QPalette::Normal,
        // The number of distinct groups, so that loops over the groups see all three.
        ColorGroupCount = QPalette::NColorGroups,
    };
    Q_ENUM(ColorGroup)

    explicit PlatformTheme(QObject *parent = nullptr);
    ~PlatformTheme() override;

    // The colour of each role. set<Role> is the style's colour (for style implementations);
    // setCustom<Role> overrides it for this theme and the themes that inherit from it, and an
    // invalid colour returns to the style's.
    QColor textColor() const;
    void setTextColor(const QColor &color);
    void setCustomTextColor(const QColor &color = QColor());

    QColor disabledTextColor() const;
    void setDisabledTextColor(const QColor &color);
    void setCustomDisabledTextColor(const QColor &color = QColor());

    QColor highlightedTextColor() const;
    void setHighlightedTextColor(const QColor &color);
    void setCustomHighlightedTextColor(const QColor &color = QColor());

    QColor activeTextColor() const;
    void setActiveTextColor(const QColor &color);
    void setCustomActiveTextColor(const QColor &color = QColor());

    QColor linkColor() const;
    void setLinkColor(const QColor &color);
    void setCustomLinkColor(const QColor &color = QColor());

    QColor visitedLinkColor() const;
    void setVisitedLinkColor(const QColor &color);
    void setCustomVisitedLinkColor(const QColor &color = QColor());

    QColor negativeTextColor() const;
    void setNegativeTextColor(const QColor &color);
    void setCustomNegativeTextColor(const QColor &color = QColor());

    QColor neutralTextColor() const;
    void setNeutralTextColor(const QColor &color);
    void setCustomNeutralTextColor(const QColor &color = QColor());

    QColor positiveTextColor() const;
    void setPositiveTextColor(const QColor &color);
    void setCustomPositiveTextColor(const QColor &color = QColor());

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    void setCustomBackgroundColor(const QColor &color = QColor());

    QColor alternateBackgroundColor() const;
    void setAlternateBackgroundColor(const QColor &color);
    void setCustomAlternateBackgroundColor(const QColor &color = QColor());

    QColor highlightColor() const;
    void setHighlightColor(const QColor &color);
    void setCustomHighlightColor(const QColor &color = QColor());

    QColor activeBackgroundColor() const;
    void setActiveBackgroundColor(const QColor &color);
    void setCustomActiveBackgroundColor(const QColor &color = QColor());

    QColor linkBackgroundColor() const;
    void setLinkBackgroundColor(const QColor &color);
    void setCustomLinkBackgroundColor(const QColor &color = QColor());

    QColor visitedLinkBackgroundColor() const;
    void setVisitedLinkBackgroundColor(const QColor &color);
    void setCustomVisitedLinkBackgroundColor(const QColor &color = QColor());

    QColor negativeBackgroundColor() const;
    void setNegativeBackgroundColor(const QColor &color);
    void setCustomNegativeBackgroundColor(const QColor &color = QColor());

    QColor neutralBackgroundColor() const;
    void setNeutralBackgroundColor(const QColor &color);
    void setCustomNeutralBackgroundColor(const QColor &color = QColor());

    QColor positiveBackgroundColor() const;
    void setPositiveBackgroundColor(const QColor &color);
    void setCustomPositiveBackgroundColor(const QColor &color = QColor());

    QColor focusColor() const;
    void setFocusColor(const QColor &color);
    void setCustomFocusColor(const QColor &color = QColor());

    QColor hoverColor() const;
    void setHoverColor(const QColor &color);
    void setCustomHoverColor(const QColor &color = QColor());

    ColorSet colorSet() const;
    void setColorSet(ColorSet colorSet);

    ColorGroup colorGroup() const;
    void setColorGroup(ColorGroup colorGroup);

    bool inherit() const;
    void setInherit(bool inherit);

    QFont defaultFont() const;
    void setDefaultFont(const QFont &font);
    QFont smallFont() const;
    void setSmallFont(const QFont &font);

    QPalette palette() const;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // palette(), as the object Qt Quick 6 items take; owned by the theme.
    QQuickPalette *quickPalette() const;
#endif
    // The palette follows the colours; it cannot be set on its own.
    void setPalette(const QPalette &palette);

    // The icon for name, optionally recoloured by a style that can; this base ignores the colour.
    Q_INVOKABLE virtual QIcon iconFromTheme(const QString &name, const QColor &customColor = Qt::transparent);

    bool supportsIconColoring() const;
    void setSupportsIconColoring(bool supports);

    // The shared record in use; style implementations read it, only its owner changes it.
    std::shared_ptr<PlatformThemeData> data() const;

    // The theme attached to object, or null; never creates one.
    static PlatformTheme *findAttached(const QObject *object);

    static PlatformTheme *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void colorsChanged();
    void defaultFontChanged(const QFont &font);
    void smallFontChanged(const QFont &font);
    void colorSetChanged(Lumorana::PlatformTheme::ColorSet colorSet);
    void colorGroupChanged(Lumorana::PlatformTheme::ColorGroup colorGroup);
    void paletteChanged(const QPalette &pal);
    void inheritChanged(bool inherit);

protected:
    // Overrides must hand the five theme change event types on to this implementation.
    bool event(QEvent *event) override;

private Q_SLOTS:
    // The attachee or one of its unthemed ancestors moved: where the theme inherits from may change.
    void _k_resolveData();

private:
    friend class PlatformThemePrivate;
    friend class PlatformThemeData;
    std::unique_ptr<PlatformThemePrivate> d;
};
}

QML_DECLARE_TYPEINFO(Lumorana::PlatformTheme, QML_HAS_ATTACHED_PROPERTIES)

#endif
