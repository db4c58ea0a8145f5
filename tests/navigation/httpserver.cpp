/*
 * Answers a request with a stored body or a 404 and then closes the connection. Bytes gather in
 * the socket until the request head is complete, the path is cut from the first line and counted,
 * and a timer sends the reply. start() must come before url(), which reads the port from the
 * listening socket.
 */
#include "httpserver.h"

#include <QTcpSocket>
#include <QTimer>

HttpServer::HttpServer(QObject *parent)
    : QTcpServer(parent)
{
}

bool HttpServer::start()
{
    // No port is given, so the system picks a free one.
    return listen(QHostAddress::LocalHost);
}

void HttpServer::setDocument(const QString &path, const QByteArray &body)
{
    m_documents.insert(path, body);
}

void HttpServer::setDelay(int milliseconds)
{
    m_delay = milliseconds;
}

QUrl HttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
}

int HttpServer::requestCount(const QString &path) const
{
    return m_requests.value(path);
}

void HttpServer::incomingConnection(qintptr socketDescriptor)
{
    auto socket = new QTcpSocket(this);
    socket->setSocketDescriptor(socketDescriptor);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket]() {
        // peek() leaves the bytes in place, so a request that arrives in pieces is looked at again
        // as a whole.
        const QByteArray request = socket->peek(socket->bytesAvailable());
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        socket->readAll();
        const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
        const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
        m_requests[path] += 1;
        // With the socket as context, the reply is dropped if the socket is deleted before the
        // delay is over.
        QTimer::singleShot(m_delay, socket, [this, socket, path]() {
            const bool found = m_documents.contains(path);
            const QByteArray body = m_documents.value(path, "not found");
            QByteArray response = found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n";
            response += "Content-Type: text/plain\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
            socket->write(response);
            socket->disconnectFromHost();
        });
    });
}
