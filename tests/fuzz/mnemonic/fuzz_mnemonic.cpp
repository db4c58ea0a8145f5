// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Mnemonic labels from outside text: markers stripped, characters ranked, and sequences assigned
// and taken away across several controls of different weights, some disabled or destroyed on the way.
#include "fuzzsupport.h"
#include "mnemonicattached.h"

#include <memory>
#include <vector>

namespace
{
struct Control {
    std::unique_ptr<MnemonicAttached> mnemonic;
    uint flags = 0;
};

bool labelHasSequence(const QString &label, const QKeySequence &sequence)
{
    for (const QChar c : label) {
        if (c != QLatin1Char('&') && QKeySequence(QStringLiteral("Alt+") + c) == sequence) {
            return true;
        }
    }
    return false;
}

void checkControls(const std::vector<Control> &controls)
{
    for (size_t i = 0; i < controls.size(); ++i) {
        MnemonicAttached *m = controls.at(i).mnemonic.get();
        if (!m) {
            continue;
        }
        const QKeySequence sequence = m->sequence();
        if (sequence.isEmpty()) {
            continue;
        }
        // A sequence is held by one control at a time, comes from its own label, and only while enabled.
        FUZZ_CHECK(m->enabled());
        FUZZ_CHECK(sequence.count() == 1);
        FUZZ_CHECK(labelHasSequence(m->label(), sequence));
        FUZZ_CHECK(m->mnemonicLabel().contains(QLatin1Char('&')));
        for (size_t j = i + 1; j < controls.size(); ++j) {
            if (MnemonicAttached *other = controls.at(j).mnemonic.get()) {
                FUZZ_CHECK(other->sequence() != sequence);
            }
        }
        // Held active, the label shows the chosen character underlined.
        m->setActive(true);
        FUZZ_CHECK(m->richTextLabel().contains(QLatin1String("</u>")));
        m->setActive(false);
        FUZZ_CHECK(m->richTextLabel() == MnemonicAttached::stripMarkers(m->label()));
    }
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Each line is a control: its first character says how it is treated, the rest is its label.
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)).split(QLatin1Char('\n'));
    std::vector<Control> controls;
    QStringList labels;
    for (const QString &line : lines) {
        if (controls.size() == 8) {
            break;
        }
        Control control;
        control.mnemonic = std::make_unique<MnemonicAttached>();
        control.flags = line.isEmpty() ? 0 : line.at(0).unicode();
        labels << line.mid(1);
        MnemonicAttached::stripMarkers(line);
        controls.push_back(std::move(control));
    }

    const auto typeOf = [](uint flags) {
        return MnemonicAttached::ControlType(flags % 5);
    };
    for (size_t i = 0; i < controls.size(); ++i) {
        Control &c = controls[i];
        if (c.flags & 8) {
            c.mnemonic->setControlType(typeOf(c.flags));
        }
        c.mnemonic->setLabel(labels.at(int(i)));
        if (!(c.flags & 8)) {
            c.mnemonic->setControlType(typeOf(c.flags));
        }
    }
    checkControls(controls);

    for (Control &c : controls) {
        if (c.flags & 16) {
            c.mnemonic->setEnabled(false);
            FUZZ_CHECK(c.mnemonic->sequence().isEmpty());
            FUZZ_CHECK(c.mnemonic->richTextLabel() == MnemonicAttached::stripMarkers(c.mnemonic->label()));
        }
    }
    checkControls(controls);

    for (Control &c : controls) {
        if (c.flags & 32) {
            c.mnemonic.reset();
        }
    }
    checkControls(controls);

    // Survivors take the labels of others, and the disabled come back.
    for (size_t i = 0; i < controls.size(); ++i) {
        Control &c = controls[i];
        if (!c.mnemonic) {
            continue;
        }
        if (c.flags & 64) {
            c.mnemonic->setLabel(labels.at(int(i + 1) % labels.size()));
        }
        if (c.flags & 16) {
            c.mnemonic->setEnabled(true);
        }
    }
    checkControls(controls);
    return 0;
}
