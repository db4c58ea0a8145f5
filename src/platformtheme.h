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

// The twenty colour roles in role order: X(RoleName, propertyName). Getters, style setters
// (set<RoleName>) and custom setters (setCustom<RoleName>) are generated from this one list.
#define LUMORANA_THEME_COLOR_ROLES(X)                                                                                  \
    X(TextColor, textColor)                                                                                            \
    X(DisabledTextColor, disabledTextColor)                                                                            \
    X(HighlightedTextColor, highlightedTextColor)                                                                      \
    X(ActiveTextColor, activeTextColor)                                                                                \
    X(LinkColor, linkColor)                                                                                            \
    X(VisitedLinkColor, visitedLinkColor)                                                                              \
    X(NegativeTextColor, negativeTextColor)                                                                            \
    X(NeutralTextColor, neutralTextColor)                                                                              \
    X(PositiveTextColor, positiveTextColor)                                                                            \
    X(BackgroundColor, backgroundColor)                                                                                \
    X(AlternateBackgroundColor, alternateBackgroundColor)                                                              \
    X(HighlightColor, highlightColor)                                                                                  \
    X(ActiveBackgroundColor, activeBackgroundColor)                                                                    \
    X(LinkBackgroundColor, linkBackgroundColor)                                                                        \
    X(VisitedLinkBackgroundColor, visitedLinkBackgroundColor)                                                          \
    X(NegativeBackgroundColor, negativeBackgroundColor)                                                                \
    X(NeutralBackgroundColor, neutralBackgroundColor)                                                                  \
    X(PositiveBackgroundColor, positiveBackgroundColor)                                                                \
    X(FocusColor, focusColor)                                                                                          \
    X(HoverColor, hoverColor)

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

#define LUMORANA_THEME_ROLE_PROPERTY(Role, name)                                                                       \
    Q_PROPERTY(QColor name READ name WRITE setCustom##Role RESET setCustom##Role NOTIFY colorsChanged FINAL)
    LUMORANA_THEME_COLOR_ROLES(LUMORANA_THEME_ROLE_PROPERTY)
#undef LUMORANA_THEME_ROLE_PROPERTY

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

#define LUMORANA_THEME_DECLARE_ROLE(Role, name)                                                                        \
    QColor name() const;                                                                                               \
    void set##Role(const QColor &color);                                                                               \
    void setCustom##Role(const QColor &color = QColor());
    LUMORANA_THEME_COLOR_ROLES(LUMORANA_THEME_DECLARE_ROLE)
#undef LUMORANA_THEME_DECLARE_ROLE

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
