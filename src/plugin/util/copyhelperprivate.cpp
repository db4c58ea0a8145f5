#include "copyhelperprivate.h"

#include <QClipboard>
#include <QGuiApplication>

void CopyHelperPrivate::copyTextToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
