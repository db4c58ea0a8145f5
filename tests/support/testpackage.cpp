// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "testpackage.h"

#include <QDir>
#include <QFile>

namespace LumoranaTest
{
// Builds the package folder and enters it. Any step that fails returns early and leaves m_valid
// false, so isValid() must be checked before use. An empty bundle name skips the copy and still
// counts as valid.
PackageDir::PackageDir(const QString &bundle)
    : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid()) {
        return;
    }
    QDir root(m_dir.path());
    if (!root.mkpath(QStringLiteral("assets:"))) {
        return;
    }
    if (!bundle.isEmpty() && !QFile::copy(bundle, assetsPath() + QStringLiteral("/android_rcc_bundle.rcc"))) {
        return;
    }
    m_valid = QDir::setCurrent(m_dir.path());
}

PackageDir::~PackageDir()
{
    // Runs before m_dir is destroyed, so the process has left the folder when it is removed.
    QDir::setCurrent(m_previous);
}

bool PackageDir::isValid() const
{
    return m_valid;
}

QString PackageDir::path() const
{
    return m_dir.path();
}

QString PackageDir::assetsPath() const
{
    return m_dir.path() + QStringLiteral("/assets:");
}

QString importPath()
{
    return QStringLiteral(LUMORANA_QML_IMPORT_DIR);
}

QString testBinaryDir()
{
    return QStringLiteral(LUMORANA_TEST_BINARY_DIR);
}

QString testSourceDir()
{
    return QStringLiteral(LUMORANA_TEST_SOURCE_DIR);
}
}
