// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_TEST_HTTPSERVER_H
#define LUMORANA_TEST_HTTPSERVER_H

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace LumoranaTest
{
// Serves fixed responses over HTTP on 127.0.0.1, each answered after a delay, so that what the
// module loads from it arrives asynchronously as from a real remote site.
class HttpServer : public QTcpServer
{
    Q_OBJECT

public:
    // How the body goes out.
    enum class Delivery {
        Whole, // all of it, with its length
        Endless, // no length, and the body repeated until the client gives up
        Stall, // its length, then the first half, then nothing while the connection stays open
        Short, // its length, then the first half, then the connection closes
    };

    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray location; // sent as the Location header when set
        bool hold = false; // never answer, to keep a request pending
        Delivery delivery = Delivery::Whole;
    };

    explicit HttpServer(QObject *parent = nullptr);

    bool start();
    // A 200 response with the given body.
    void setDocument(const QString &path, const QByteArray &body);
    void setResponse(const QString &path, const Response &response);
    void setDelay(int milliseconds);
    QUrl url(const QString &path) const;
    int requestCount(const QString &path) const;
    // Connections for the path that the client closed before the server was done with them.
    int abandonedCount(const QString &path) const;
    // Body bytes written for the path, over all its requests.
    qint64 bytesSent(const QString &path) const;

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void answer(QTcpSocket *socket, const QString &path, const Response &response);

    QHash<QString, Response> m_responses;
    QHash<QString, int> m_requests;
    QHash<QString, int> m_abandoned;
    QHash<QString, qint64> m_bytesSent;
    int m_delay = 50;
};
}

#endif
