// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
import QtQuick 2.15
import org.zeq.lumorana 2.20 as Lumo

// A page loaded from a file: pushed by URL or kept by a pool.
Lumo.Page {
    title: "From a file"
}
