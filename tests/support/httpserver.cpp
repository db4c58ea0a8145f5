// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "httpserver.h"

#include <QTcpSocket>
#include <QTimer>

namespace LumoranaTest
{
// Answers HTTP requests from a table of canned responses keyed by path. incomingConnection() waits
// for a complete request head, counts the request, looks up its response and, after the delay,
// passes it to answer(), which writes it in the chosen delivery style. Counters are kept per path
// for tests to read. The work is driven by socket and timer signals, so nothing is answered unless
// the event loop runs.
HttpServer::HttpServer(QObject *parent)
    : QTcpServer(parent)
{
}

bool HttpServer::start()
{
    // No port is given, so the system picks a free one; url() reads it back and is usable only
    // after this.
    return listen(QHostAddress::LocalHost);
}

void HttpServer::setDocument(const QString &path, const QByteArray &body)
{
    m_responses.insert(path, Response{200, body, {}, false, Delivery::Whole});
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

int HttpServer::abandonedCount(const QString &path) const
{
    return m_abandoned.value(path);
}

qint64 HttpServer::bytesSent(const QString &path) const
{
    return m_bytesSent.value(path);
}

void HttpServer::incomingConnection(qintptr socketDescriptor)
{
    auto socket = new QTcpSocket(this);
    socket->setSocketDescriptor(socketDescriptor);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket]() {
        // peek() leaves a partial head in the buffer, to be seen whole at a later readyRead. Once
        // complete it is consumed, so that it is not counted twice.
        const QByteArray request = socket->peek(socket->bytesAvailable());
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        socket->readAll();
        const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
        const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
        m_requests[path] += 1;
        const Response response = m_responses.value(path, Response{404, "not found", {}, false, Delivery::Whole});
        if (response.hold) {
            return;
        }
        // With the socket as context, the answer is dropped if the client hangs up and the socket
        // is deleted during the delay.
        QTimer::singleShot(m_delay, socket, [this, socket, path, response]() {
            answer(socket, path, response);
        });
    });
}

void HttpServer::answer(QTcpSocket *socket, const QString &path, const Response &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + (response.status < 400 ? " OK\r\n" : " Error\r\n");
    if (!response.location.isEmpty()) {
        head += "Location: " + response.location + "\r\n";
    }
    head += "Content-Type: text/plain\r\nConnection: close\r\n";
    if (response.delivery != Delivery::Endless) {
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    }
    head += "\r\n";

    // For a body of 5 bytes, half is 2 bytes while Content-Length still says 5, so the client
    // knows that more is due.
    const QByteArray half = response.body.left(response.body.size() / 2);
    switch (response.delivery) {
    case Delivery::Whole:
        socket->write(head + response.body);
        m_bytesSent[path] += response.body.size();
        socket->disconnectFromHost();
        return;
    case Delivery::Short:
        socket->write(head + half);
        m_bytesSent[path] += half.size();
        socket->disconnectFromHost();
        return;
    case Delivery::Stall:
        socket->write(head + half);
        m_bytesSent[path] += half.size();
        connect(socket, &QTcpSocket::disconnected, this, [this, path]() {
            m_abandoned[path] += 1;
        });
        return;
    case Delivery::Endless:
        break;
    }
    // Endless: another chunk whenever the last has gone out, until the client hangs up.
    const QByteArray chunk = response.body.isEmpty() ? QByteArray(64 * 1024, 'x') : response.body;
    socket->write(head);
    const auto more = [this, socket, path, chunk]() {
        // The cap keeps a slow reader from filling memory: with chunks of 64 KiB, no more is
        // queued while 256 KiB or more are waiting.
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * chunk.size()) {
            socket->write(chunk);
            m_bytesSent[path] += chunk.size();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    connect(socket, &QTcpSocket::disconnected, this, [this, path]() {
        m_abandoned[path] += 1;
    });
    more();
}
}
