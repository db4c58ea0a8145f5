#include "httpserver.h"

#include <QTcpSocket>
#include <QTimer>

namespace LumoranaTest
{
HttpServer::HttpServer(QObject *parent)
    : QTcpServer(parent)
{
}

bool HttpServer::start()
{
    return listen(QHostAddress::LocalHost);
}

void HttpServer::setDocument(const QString &path, const QByteArray &body)
{
    m_responses.insert(path, Response{200, body, {}, false});
}

void HttpServer::setResponse(const QString &path, const Response &response)
{
    m_responses.insert(path, response);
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
        const QByteArray request = socket->peek(socket->bytesAvailable());
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        socket->readAll();
        const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
        const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
        m_requests[path] += 1;
        const Response response = m_responses.value(path, Response{404, "not found", {}, false});
        if (response.hold) {
            return;
        }
        QTimer::singleShot(m_delay, socket, [socket, response]() {
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + (response.status < 400 ? " OK\r\n" : " Error\r\n");
            if (!response.location.isEmpty()) {
                reply += "Location: " + response.location + "\r\n";
            }
            reply += "Content-Type: text/plain\r\nConnection: close\r\nContent-Length: " + QByteArray::number(response.body.size())
                + "\r\n\r\n" + response.body;
            socket->write(reply);
            socket->disconnectFromHost();
        });
    });
}
}
