// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#ifndef LUMORANA_EXPORT_H
#define LUMORANA_EXPORT_H

#include <QtGlobal>

#if defined(LUMORANA_BUILD_CORE)
#define LUMORANA_EXPORT Q_DECL_EXPORT
#else
#define LUMORANA_EXPORT Q_DECL_IMPORT
#endif

#endif
