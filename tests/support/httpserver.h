#ifndef LUMORANA_TEST_HTTPSERVER_H
#define LUMORANA_TEST_HTTPSERVER_H

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QUrl>

namespace LumoranaTest
{
// Serves fixed responses over HTTP on 127.0.0.1, each answered after a delay, so that what the
// module loads from it arrives asynchronously as from a real remote site.
class HttpServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray location; // sent as the Location header when set
        bool hold = false; // never answer, to keep a request pending
    };

    explicit HttpServer(QObject *parent = nullptr);

    bool start();
    // A 200 response with the given body.
    void setDocument(const QString &path, const QByteArray &body);
    void setResponse(const QString &path, const Response &response);
    void setDelay(int milliseconds);
    QUrl url(const QString &path) const;
    int requestCount(const QString &path) const;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    QHash<QString, Response> m_responses;
    QHash<QString, int> m_requests;
    int m_delay = 50;
};
}

#endif
