// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_TESTPACKAGE_H
#define LUMORANA_TESTPACKAGE_H

#include <QString>
#include <QTemporaryDir>

namespace LumoranaTest
{
// A temporary folder laid out like an application package: "assets:/android_rcc_bundle.rcc"
// holds the given style bundle. While the object lives it is the working directory, so
// "assets:/..." paths resolve into it.
class PackageDir
{
public:
    explicit PackageDir(const QString &bundle = QStringLiteral(LUMORANA_TEST_BUNDLE));
    ~PackageDir();

    bool isValid() const;
    QString path() const;
    // The "assets:" folder, for tests that add catalogues or other files.
    QString assetsPath() const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
    bool m_valid = false;
};

QString importPath();
QString testBinaryDir();
QString testSourceDir();
}

#endif
