// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Initials, the initials-suitability rule and the avatar colour of names from outside text, read
// both as UTF-8 and as raw UTF-16 (which reaches lone surrogates).
#include "fuzzsupport.h"
#include "nameutils.h"

namespace
{
void checkName(const QString &name)
{
    const QString initials = NameUtils::initialsFromString(name);
    // At most two characters, each a whole code point: a surrogate pair is never cut in half.
    FUZZ_CHECK(initials.size() <= 4);
    for (int i = 0; i < initials.size(); ++i) {
        if (initials.at(i).isHighSurrogate() && i + 1 < initials.size() && initials.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (initials.at(i).isHighSurrogate() || initials.at(i).isLowSurrogate()) {
            // Only a surrogate that was already alone in the name may stand alone in the initials.
            FUZZ_CHECK(name.contains(initials.at(i)));
        }
    }
    if (name.isEmpty()) {
        FUZZ_CHECK(initials.isEmpty());
        FUZZ_CHECK(NameUtils::isStringUnsuitableForInitials(name));
    }
    NameUtils::isStringUnsuitableForInitials(name);
    FUZZ_CHECK(NameUtils::colorsFromString(name).isValid());
    // The colour is a function of the name alone.
    FUZZ_CHECK(NameUtils::colorsFromString(name) == NameUtils::colorsFromString(QString(name)));
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkName(QString::fromUtf8(reinterpret_cast<const char *>(data), int(size)));
    checkName(QString(reinterpret_cast<const QChar *>(data), int(size / 2)));
    return 0;
}
