/*
 * Gives a label an Alt key sequence and renders its text plain, with the chosen character
 * underlined, or in Qt's "&" syntax. Changing the label or the enabled state runs
 * assignSequence(), which ranks the label's characters and claims the heaviest "Alt+X" not held by
 * an object of equal or greater weight in the shared sequenceOwners table. A displaced holder
 * picks again straight away. An event filter on the window swaps in the underlined text while Alt
 * is down. Signal handlers may destroy the object, so QPointer guards stand between emissions.
 */
#include "mnemonicattached.h"

#include <QGlobalStatic>
#include <QHash>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QRegularExpression>

namespace
{
// Which object holds each sequence, across all windows of the process.
using SequenceOwners = QHash<QKeySequence, MnemonicAttached *>;
// Created on first use and destroyed at exit, possibly before the last attached object; the
// destructor therefore asks isDestroyed() before touching it.
Q_GLOBAL_STATIC(SequenceOwners, sequenceOwners)

bool isLetterOrNumber(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x80) {
        return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    }
    return c.isLetterOrNumber();
}

// Looks at the half-open range [from, to), clamped to the text. An empty range gives false, which
// lets dropBracketMarker() recognise a marker at the very start or end.
bool containsLetterOrNumber(const QString &text, int from, int to)
{
    for (int i = qMax(0, from); i < to && i < text.size(); ++i) {
        if (isLetterOrNumber(text.at(i))) {
            return true;
        }
    }
    return false;
}

// Drops a marker written as "(X)" at the start or end of a label, where translations put it.
void dropBracketMarker(QString &text, int p)
{
    // p is the index of the letter between the brackets, 1 in "(F)". The two bounds tests come
    // first because at() must not be called outside the text.
    if (p < 1 || p + 1 >= text.size() || text.at(p - 1) != QLatin1Char('(') || text.at(p + 1) != QLatin1Char(')')
        || !isLetterOrNumber(text.at(p))) {
        return;
    }
    const int open = p - 1;
    const int close = p + 1;
    // No word precedes the bracket, so the marker leads the label. What separates it from the text
    // goes too: "(F) 文件" becomes "文件".
    if (!containsLetterOrNumber(text, 0, open)) {
        int end = close + 1;
        while (end < text.size() && !isLetterOrNumber(text.at(end))) {
            ++end;
        }
        text.remove(open, end - open);
    } else if (!containsLetterOrNumber(text, close + 1, text.size())) {
        // The marker trails the label. Spaces before it go, but punctuation after it stays: in "打开
        // (O)..." start moves from 3 to 2, four characters are removed and "打开..." remains.
        // Brackets with words on both sides are left alone.
        int start = open;
        while (start > 0 && !isLetterOrNumber(text.at(start - 1))) {
            --start;
        }
        text.remove(start, close + 1 - start);
    }
}

// The base weight is added to that of the best character and decides between controls competing
// for a key. A DialogButton "File" totals 300 + 101 = 401 and beats an ActionElement "&File" with
// 50 + 250 = 300, although only the latter has a marker.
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
        // The first occurrence in the same case gets the marker, wherever the original one stood:
        // "Sa&ve" with S chosen becomes "&Save".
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
    // The item may already be in a window or enter one later, so both cases are covered. An object
    // attached to something other than an item still gets a sequence, but no window to watch for
    // Alt.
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
    // The table holds raw pointers, so the entry has to go before the object does. The freed
    // sequence is not offered around; another object can claim it at its own next assignment.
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
    QPointer<MnemonicAttached> guard(this);
    assignSequence();
    if (guard) {
        Q_EMIT labelChanged();
    }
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
    QPointer<MnemonicAttached> guard(this);
    assignSequence();
    if (guard) {
        Q_EMIT enabledChanged();
    }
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
    // Only the weight changes here and the held sequence stays. The new total counts the next time
    // this object chooses or another one contests its key.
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
    // A repeated true is let through on purpose: Alt may have set m_active already, and the hold
    // must still be recorded and the filter removed.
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
    QPointer<MnemonicAttached> guard(this);
    Q_EMIT richTextLabelChanged();
    if (guard) {
        Q_EMIT activeChanged();
    }
}

MnemonicAttached *MnemonicAttached::qmlAttachedProperties(QObject *object)
{
    return new MnemonicAttached(object);
}

// "&" before a letter or number is a marker and is removed, "&&" shrinks to a literal "&", and
// other ampersands stay. The search resumes at p + 1, so in "A&&B" the "&" that is kept is not
// read as a marker for B.
QString MnemonicAttached::stripMarkers(const QString &text)
{
    QString result = text;
    bool found = false;
    for (int p = result.indexOf(QLatin1Char('&')); p >= 0; p = result.indexOf(QLatin1Char('&'), p + 1)) {
        if (p + 1 >= result.size()) {
            break;
        }
        const QChar next = result.at(p + 1);
        if (isLetterOrNumber(next)) {
            result.remove(p, 1);
            // With the "&" gone, p is the index of the marked letter, as dropBracketMarker()
            // expects: "文件(&F)" is now "文件(F)" with p = 3, and ends as "文件".
            dropBracketMarker(result, p);
            found = true;
        } else if (next == QLatin1Char('&')) {
            result.remove(p, 1);
        }
    }

    // Translations into scripts without Latin letters write the marker as "(X)" without "&".
    if (!found && std::any_of(result.cbegin(), result.cend(), [](QChar c) {
            return c.unicode() >= 0x2E00;
        })) {
        for (int q = result.indexOf(QLatin1Char('(')); q >= 0; q = result.indexOf(QLatin1Char('('), q + 1)) {
            dropBracketMarker(result, q + 1);
        }
    }
    return result;
}

bool MnemonicAttached::eventFilter(QObject *watched, QEvent *event)
{
    // Without a sequence there is no underlined text to swap in, so Alt changes nothing.
    if (m_underlinedLabel.isEmpty()) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->key() == Qt::Key_Alt) {
            const bool pressed = event->type() == QEvent::KeyPress;
            m_shownLabel = pressed ? m_underlinedLabel : stripMarkers(m_label);
            m_active = pressed;
            QPointer<MnemonicAttached> guard(this);
            Q_EMIT richTextLabelChanged();
            if (guard) {
                Q_EMIT activeChanged();
            }
        }
    }
    // The event is passed on rather than consumed, so other labels filtering the same window see
    // the same key press.
    return QObject::eventFilter(watched, event);
}

// Fills the map from weight to character. In "&Open", O at index 1 gets 1 + 50 for the word start,
// 150 for the marker and 49 for its position, 250 in all; p at index 2 gets 1 + 48 = 49.
void MnemonicAttached::rankCharacters()
{
    m_candidateWeights.clear();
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
        // Weights are the map's keys, so a tie moves up to the next free weight instead of
        // replacing the character already there.
        while (m_candidateWeights.contains(weight)) {
            ++weight;
        }
        if (c != QLatin1Char('&')) {
            m_candidateWeights.insert(weight, c);
        }
        wanted = false;
    }
    m_totalWeight = m_baseWeight + (m_candidateWeights.isEmpty() ? 0 : m_candidateWeights.lastKey());
}

void MnemonicAttached::assignSequence()
{
    // Passed by value, because releaseSequence() empties m_sequence before the old sequence is
    // tested.
    assignSequence(m_sequence);
}

// Emits nothing; whoever calls it has to see that sequenceChanged follows.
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

    QString text = m_label;
    // An ampersand before a space is meant literally. Doubling it makes "Cut & Paste" into "Cut &&
    // Paste", which markedLabel() keeps; a single one would be dropped as a marker.
    text.replace(QLatin1String("& "), QLatin1String("&& "));

    QPointer<MnemonicAttached> guard(this);
    if (!m_enabled) {
        m_shownLabel = stripMarkers(text);
        if (!previous.isEmpty()) {
            Q_EMIT sequenceChanged();
            if (!guard) {
                return;
            }
        }
        if (m_mnemonicLabel != m_shownLabel) {
            m_mnemonicLabel = m_shownLabel;
            Q_EMIT mnemonicLabelChanged();
            if (guard) {
                Q_EMIT richTextLabelChanged();
            }
        }
        return;
    }

    QString marked;
    // The map is sorted by ascending weight, so walking back from the end tries the best character
    // first.
    for (auto it = m_candidateWeights.constEnd(); it != m_candidateWeights.constBegin();) {
        --it;
        const QChar c = it.value();
        const QKeySequence key(QStringLiteral("Alt+") + c);
        if (key.isEmpty()) {
            continue;
        }
        QPointer<MnemonicAttached> owner = sequenceOwners->value(key);
        // The totals compare each object's best candidate, not the character at stake. On a tie
        // the present owner keeps the key, so two equal objects cannot take it from each other in
        // turn.
        if (owner && owner->m_totalWeight >= m_totalWeight) {
            continue;
        }
        if (owner) {
            owner->releaseSequence();
        }
        sequenceOwners->insert(key, this);
        m_sequence = key;

        static const QRegularExpression singleMarker(QStringLiteral("\\&([^\\&])"));
        m_underlinedLabel = text;
        // A lone "&" vanishes, and of "&&" the second one matches, which leaves a single literal
        // "&".
        m_underlinedLabel.replace(singleMarker, QStringLiteral("\\1"));
        m_shownLabel = m_underlinedLabel;
        const int at = m_underlinedLabel.indexOf(c);
        if (at >= 0) {
            m_underlinedLabel.replace(at, 1, QLatin1String("<u>") + c + QLatin1String("</u>"));
        }
        marked = markedLabel(text, c);

        // The loser chooses again at once; each step takes from a strictly lighter object.
        if (owner) {
            // Passing the lost key as the previous sequence makes the loser emit sequenceChanged
            // even if it finds no other.
            owner->assignSequence(key);
            if (!guard) {
                return;
            }
        }
        break;
    }

    if (!m_sequence.isEmpty() || !previous.isEmpty()) {
        Q_EMIT sequenceChanged();
        if (!guard) {
            return;
        }
    }

    // The text returns to plain here; the underline appears only once Alt is pressed or active is
    // set.
    m_shownLabel = stripMarkers(text);
    m_mnemonicLabel = m_sequence.isEmpty() ? m_shownLabel : marked;
    Q_EMIT richTextLabelChanged();
    if (guard) {
        Q_EMIT mnemonicLabelChanged();
    }
}

void MnemonicAttached::setWindow(QQuickWindow *window)
{
    // Has to run while m_window still names the old window, or the filter would stay installed
    // there.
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
        // Qt keeps an object only once in a filter list, so repeated installation does not deliver
        // an event twice.
        m_window->installEventFilter(this);
    } else {
        m_window->removeEventFilter(this);
    }
}
