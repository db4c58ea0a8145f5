// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

// Shared pieces of the fuzz targets: one application object for the whole run, quiet logging
// (the code under test reports bad input, which is expected), and a check that fails loudly.
#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace FuzzSupport
{
inline void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
        std::abort();
    }
}

// Qt's GUI classes (fonts, images, key sequences) want an application; the off-screen platform
// needs no display.
inline void ensureApplication()
{
    if (QCoreApplication::instance()) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    if (qEnvironmentVariableIsEmpty("LUMORANA_FUZZ_VERBOSE")) {
        qInstallMessageHandler(quietHandler);
    }
}

// Reads the input front to back; past the end everything reads as zero.
class Input
{
public:
    Input(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const
    {
        return m_pos >= m_size;
    }
    uint8_t byte()
    {
        return m_pos < m_size ? m_data[m_pos++] : 0;
    }
    quint16 word()
    {
        return quint16(byte() | (byte() << 8));
    }
    // The rest of the input.
    QByteArray rest()
    {
        const QByteArray result = m_pos < m_size ? QByteArray(reinterpret_cast<const char *>(m_data + m_pos), int(m_size - m_pos))
                                                 : QByteArray();
        m_pos = m_size;
        return result;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};
}

// A broken promise of the code under test: reported and turned into a crash libFuzzer records.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                        \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

#endif
