// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
#include "mnemonicattached.h"

#include <QGlobalStatic>
#include <QHash>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace
{
// Which object holds each sequence, across all windows of the process.
using SequenceOwners = QHash<QKeySequence, MnemonicAttached *>;
Q_GLOBAL_STATIC(SequenceOwners, sequenceOwners)

bool isLetterOrNumber(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x80) {
        return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    }
    return c.isLetterOrNumber();
}

// Drops a marker written as "(X)" at the start or end of a label, where translations put it.
// X is in[letter], the "(" before it the last character written to out, and lettersAfter[i]
// tells whether in[i..] holds a letter or number. Returns where reading of in goes on: after the
// marker and what was removed with it, or -1 when the marker stays.
int dropBracketMarkerStreaming(QString &out, const QString &in, int letter, bool outHasLetter, const std::vector<bool> &lettersAfter)
{
    if (out.isEmpty() || out.back() != QLatin1Char('(') || letter + 1 >= in.size() || in.at(letter + 1) != QLatin1Char(')')
        || !isLetterOrNumber(in.at(letter))) {
        return -1;
    }
    const int close = letter + 1;
    if (!outHasLetter) {
        out.chop(1);
        int end = close + 1;
        while (end < in.size() && !isLetterOrNumber(in.at(end))) {
            ++end;
        }
        return end;
    }
    if (!lettersAfter[close + 1]) {
        int start = out.size() - 1;
        while (start > 0 && !isLetterOrNumber(out.at(start - 1))) {
            --start;
        }
        out.truncate(start);
        return close + 1;
    }
    return -1;
}

int weightOf(MnemonicAttached::ControlType type)
{
    switch (type) {
    case MnemonicAttached::ActionElement:
        return 50;
    case MnemonicAttached::DialogButton:
        return 300;
    case MnemonicAttached::MenuItem:
        return 250;
    case MnemonicAttached::FormLabel:
        return 20;
    default:
        return 10;
    }
}

// A lone "&" before a space is a literal ampersand ("Save & Quit"), written "&&" in mnemonic
// syntax; an ampersand already written as "&&" stays as it is, or it would show doubled.
QString withLiteralSpacedAmpersands(const QString &label)
{
    QString text;
    text.reserve(label.size() + 2);
    for (int i = 0; i < label.size(); ++i) {
        const QChar c = label.at(i);
        text += c;
        if (c != QLatin1Char('&')) {
            continue;
        }
        if (i + 1 < label.size() && label.at(i + 1) == QLatin1Char('&')) {
            text += QLatin1Char('&');
            ++i;
        } else if (i + 1 < label.size() && label.at(i + 1) == QLatin1Char(' ')) {
            text += QLatin1Char('&');
        }
    }
    return text;
}

// T in Qt's mnemonic syntax: single markers dropped, literal "&&" kept, "&" before the chosen character.
QString markedLabel(const QString &text, QChar chosen)
{
    QString result;
    result.reserve(text.size() + 1);
    bool marked = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                result += QLatin1String("&&");
                ++i;
            }
            continue;
        }
        if (!marked && c == chosen) {
            result += QLatin1Char('&');
            marked = true;
        }
        result += c;
    }
    return result;
}
}

MnemonicAttached::MnemonicAttached(QObject *parent)
    : QObject(parent)
{
    if (auto item = qobject_cast<QQuickItem *>(parent)) {
        if (item->window()) {
            setWindow(item->window());
        }
        connect(item, &QQuickItem::windowChanged, this, &MnemonicAttached::setWindow);
    }
}

MnemonicAttached::~MnemonicAttached()
{
    filterWindow(false);
    if (!sequenceOwners.isDestroyed() && !m_sequence.isEmpty() && sequenceOwners->value(m_sequence) == this) {
        sequenceOwners->remove(m_sequence);
    }
}

QString MnemonicAttached::label() const
{
    return m_label;
}

void MnemonicAttached::setLabel(const QString &label)
{
    if (m_label == label) {
        return;
    }
    m_label = label;
    assignSequence();
    Q_EMIT labelChanged();
}

QString MnemonicAttached::richTextLabel() const
{
    return m_shownLabel.isEmpty() ? stripMarkers(m_label) : m_shownLabel;
}

QString MnemonicAttached::mnemonicLabel() const
{
    return m_mnemonicLabel;
}

bool MnemonicAttached::enabled() const
{
    return m_enabled;
}

void MnemonicAttached::setEnabled(bool enabled)
{
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    assignSequence();
    Q_EMIT enabledChanged();
}

MnemonicAttached::ControlType MnemonicAttached::controlType() const
{
    return m_controlType;
}

void MnemonicAttached::setControlType(ControlType type)
{
    if (m_controlType == type) {
        return;
    }
    m_controlType = type;
    m_baseWeight = weightOf(type);
    m_totalWeight = m_baseWeight + (m_candidateWeights.isEmpty() ? 0 : m_candidateWeights.lastKey());
    Q_EMIT controlTypeChanged();
}

QKeySequence MnemonicAttached::sequence() const
{
    return m_sequence;
}

bool MnemonicAttached::active() const
{
    return m_active;
}

void MnemonicAttached::setActive(bool active)
{
    if (!active && !m_active) {
        return;
    }
    m_active = active;
    m_heldActive = active;
    if (active) {
        // Held active from outside: releasing Alt must not hide the underline.
        filterWindow(false);
        if (m_shownLabel == m_underlinedLabel) {
            Q_EMIT activeChanged();
            return;
        }
        m_shownLabel = m_underlinedLabel;
    } else {
        filterWindow(true);
        m_shownLabel = stripMarkers(m_label);
    }
    Q_EMIT richTextLabelChanged();
    Q_EMIT activeChanged();
}

MnemonicAttached *MnemonicAttached::qmlAttachedProperties(QObject *object)
{
    return new MnemonicAttached(object);
}

// One pass over the text: removing characters in place made long labels quadratic.
QString MnemonicAttached::stripMarkers(const QString &text)
{
    std::vector<bool> lettersAfter(text.size() + 1, false);
    for (int i = text.size() - 1; i >= 0; --i) {
        lettersAfter[i] = lettersAfter[i + 1] || isLetterOrNumber(text.at(i));
    }

    QString result;
    result.reserve(text.size());
    bool hasLetter = false;
    bool found = false;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&') || i + 1 >= text.size()) {
            hasLetter = hasLetter || isLetterOrNumber(c);
            result += c;
            ++i;
            continue;
        }
        const QChar next = text.at(i + 1);
        if (isLetterOrNumber(next)) {
            found = true;
            const int resume = dropBracketMarkerStreaming(result, text, i + 1, hasLetter, lettersAfter);
            if (resume >= 0) {
                i = resume;
            } else {
                result += next;
                hasLetter = true;
                i += 2;
            }
        } else if (next == QLatin1Char('&')) {
            result += QLatin1Char('&');
            i += 2;
        } else {
            result += c;
            ++i;
        }
    }

    // Translations into scripts without Latin letters write the marker as "(X)" without "&".
    if (found || std::none_of(result.cbegin(), result.cend(), [](QChar c) {
            return c.unicode() >= 0x2E00;
        })) {
        return result;
    }
    const QString marked = result;
    lettersAfter[marked.size()] = false;
    for (int i = marked.size() - 1; i >= 0; --i) {
        lettersAfter[i] = lettersAfter[i + 1] || isLetterOrNumber(marked.at(i));
    }
    result.clear();
    hasLetter = false;
    i = 0;
    while (i < marked.size()) {
        const QChar c = marked.at(i);
        result += c;
        hasLetter = hasLetter || isLetterOrNumber(c);
        const int resume = c == QLatin1Char('(') ? dropBracketMarkerStreaming(result, marked, i + 1, hasLetter, lettersAfter) : -1;
        i = resume >= 0 ? resume : i + 1;
    }
    return result;
}

bool MnemonicAttached::eventFilter(QObject *watched, QEvent *event)
{
    if (m_underlinedLabel.isEmpty()) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->key() == Qt::Key_Alt) {
            const bool pressed = event->type() == QEvent::KeyPress;
            m_shownLabel = pressed ? m_underlinedLabel : stripMarkers(m_label);
            m_active = pressed;
            Q_EMIT richTextLabelChanged();
            Q_EMIT activeChanged();
        }
    }
    return QObject::eventFilter(watched, event);
}

void MnemonicAttached::rankCharacters()
{
    m_candidateWeights.clear();
    // A weight already taken moves a character to the next free one. Weights start at 251 at
    // most and each character takes one, so "next free" links over that range find it at once
    // where probing one by one made long labels quadratic.
    std::vector<int> nextFree(252 + m_label.size() + 1);
    std::iota(nextFree.begin(), nextFree.end(), 0);
    const auto takeFreeFrom = [&nextFree](int weight) {
        int free = weight;
        while (nextFree[free] != free) {
            free = nextFree[free];
        }
        while (nextFree[weight] != free) {
            weight = std::exchange(nextFree[weight], free);
        }
        nextFree[free] = free + 1;
        return free;
    };

    bool wordStart = true;
    bool wanted = false;
    for (int i = 0; i < m_label.size(); ++i) {
        const QChar c = m_label.at(i);
        if (!isLetterOrNumber(c) && c != QLatin1Char('&')) {
            wordStart = true;
            continue;
        }

        int weight = 1;
        if (wordStart || i == 0) {
            weight += 50;
        }
        if (wanted) {
            weight += 150;
        }
        if (i < 50) {
            weight += 50 - i;
        }
        // The character after a first letter counts as a word start too.
        wordStart = i == 0;

        if (c == QLatin1Char('&') && i + 1 < m_label.size() && m_label.at(i + 1) != QLatin1Char('&')
            && isLetterOrNumber(m_label.at(i + 1))) {
            wanted = true;
            continue;
        }
        if (c != QLatin1Char('&')) {
            m_candidateWeights.insert(takeFreeFrom(weight), c);
        }
        wanted = false;
    }
    m_totalWeight = m_baseWeight + (m_candidateWeights.isEmpty() ? 0 : m_candidateWeights.lastKey());
}

void MnemonicAttached::assignSequence()
{
    assignSequence(m_sequence);
}

void MnemonicAttached::releaseSequence()
{
    if (!m_sequence.isEmpty() && sequenceOwners->value(m_sequence) == this) {
        sequenceOwners->remove(m_sequence);
    }
    m_sequence = QKeySequence();
    // Without a sequence there is nothing to underline; Alt must not show a stale character.
    m_underlinedLabel.clear();
}

void MnemonicAttached::assignSequence(QKeySequence previous)
{
    releaseSequence();
    rankCharacters();

    const QString text = withLiteralSpacedAmpersands(m_label);

    if (!m_enabled) {
        m_shownLabel = stripMarkers(text);
        const bool mnemonicLabelChanges = m_mnemonicLabel != m_shownLabel;
        m_mnemonicLabel = m_shownLabel;
        if (!previous.isEmpty()) {
            Q_EMIT sequenceChanged();
        }
        if (mnemonicLabelChanges) {
            Q_EMIT mnemonicLabelChanged();
            Q_EMIT richTextLabelChanged();
        }
        return;
    }

    QString marked;
    MnemonicAttached *loser = nullptr;
    QKeySequence won;
    // A character lost once loses again: a long label repeats its characters many times.
    QSet<QChar> tried;
    for (auto it = m_candidateWeights.constEnd(); it != m_candidateWeights.constBegin();) {
        --it;
        const QChar c = it.value();
        if (tried.contains(c)) {
            continue;
        }
        tried.insert(c);
        const QKeySequence key(QStringLiteral("Alt+") + c);
        if (key.isEmpty()) {
            continue;
        }
        MnemonicAttached *owner = sequenceOwners->value(key);
        if (owner && owner->m_totalWeight >= m_totalWeight) {
            continue;
        }
        if (owner) {
            owner->releaseSequence();
            loser = owner;
        }
        sequenceOwners->insert(key, this);
        m_sequence = key;
        won = key;

        static const QRegularExpression singleMarker(QStringLiteral("\\&([^\\&])"));
        m_underlinedLabel = text;
        m_underlinedLabel.replace(singleMarker, QStringLiteral("\\1"));
        const int at = m_underlinedLabel.indexOf(c);
        if (at >= 0) {
            m_underlinedLabel.replace(at, 1, QLatin1String("<u>") + c + QLatin1String("</u>"));
        }
        marked = markedLabel(text, c);
        break;
    }
    m_shownLabel = stripMarkers(text);
    m_mnemonicLabel = m_sequence.isEmpty() ? m_shownLabel : marked;

    // The loser chooses again at once; each step takes from a strictly lighter object, so this
    // object's state, complete by now, stays as it is.
    if (loser) {
        loser->assignSequence(won);
    }
    if (!m_sequence.isEmpty() || !previous.isEmpty()) {
        Q_EMIT sequenceChanged();
    }
    Q_EMIT richTextLabelChanged();
    Q_EMIT mnemonicLabelChanged();
}

void MnemonicAttached::setWindow(QQuickWindow *window)
{
    filterWindow(false);
    QWindow *target = window;
    if (window) {
        // An item rendered off-screen receives its keys through the window that shows the texture.
        if (QWindow *renderWindow = QQuickRenderControl::renderWindowFor(window)) {
            target = renderWindow;
        }
    }
    m_window = target;
    if (!m_heldActive) {
        filterWindow(true);
    }
}

void MnemonicAttached::filterWindow(bool filter)
{
    if (!m_window) {
        return;
    }
    if (filter) {
        m_window->installEventFilter(this);
    } else {
        m_window->removeEventFilter(this);
    }
}
