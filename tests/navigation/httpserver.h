#ifndef NAVIGATION_HTTPSERVER_H
#define NAVIGATION_HTTPSERVER_H

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QUrl>

// Serves fixed documents over HTTP on 127.0.0.1, each answered after a delay, so that QML
// components load from it asynchronously as from a real remote site.
class HttpServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit HttpServer(QObject *parent = nullptr);

    bool start();
    void setDocument(const QString &path, const QByteArray &body);
    void setDelay(int milliseconds);
    QUrl url(const QString &path) const;
    int requestCount(const QString &path) const;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    QHash<QString, QByteArray> m_documents;
    QHash<QString, int> m_requests;
    int m_delay = 50;
};

#endif
