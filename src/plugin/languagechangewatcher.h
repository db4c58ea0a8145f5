#ifndef LANGUAGECHANGEWATCHER_H
#define LANGUAGECHANGEWATCHER_H

#include <QObject>
#include <QString>

// Loads the catalogues again when a language change comes with a new system locale.
class LanguageChangeWatcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    QString localeName() const;
    void setLocaleName(const QString &name);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The system locale the installed catalogues were chosen for.
    QString m_localeName;
};

#endif
