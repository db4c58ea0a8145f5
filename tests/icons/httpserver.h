/*
 * Serves canned replies over loopback and counts requests. A test fills routes, builds addresses
 * with url() and reads hits; answering is driven by socket signals, so the server's thread must
 * run an event loop.
 */
#ifndef LUMORANA_TEST_HTTPSERVER_H
#define LUMORANA_TEST_HTTPSERVER_H

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

// A tiny HTTP/1.0 server on 127.0.0.1: each path answers with a fixed status, headers and body.
class HttpServer : public QTcpServer
{
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray location;
        bool hold = false; // never answer, to keep a request pending
    };

    HttpServer()
    {
        // With no port given the system picks a free one, which url() reads back through
        // serverPort().
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket]() { answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

    // Keys are the request target as sent, leading slash and any query included.
    QHash<QByteArray, Response> routes;
    QHash<QByteArray, int> hits;

private:
    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        // "GET /a.png HTTP/1.1" gives three words, of which the second, "/a.png", is the key.
        const QList<QByteArray> words = request.left(request.indexOf('\r')).split(' ');
        if (words.size() < 2) {
            socket->disconnectFromHost();
            return;
        }
        const QByteArray path = words.at(1);
        // Counted before the lookup, so held requests and 404s count too.
        hits[path]++;
        const Response response = routes.value(path, Response{404, "not found", {}, false});
        if (response.hold) {
            return;
        }
        QByteArray reply = "HTTP/1.0 " + QByteArray::number(response.status) + " X\r\n";
        if (!response.location.isEmpty()) {
            reply += "Location: " + response.location + "\r\n";
        }
        reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n" + response.body;
        socket->write(reply);
        // Closes only after the pending reply bytes are written.
        socket->disconnectFromHost();
    }
};

#endif
