/*
 * Reads the plain text of a scenario line. tokenise scans each character once: it skips spaces,
 * stops at a # outside quotes, takes runs of non-space as bare words, and decodes quoted texts
 * with five escapes. parseTarget and parseElementName accept names only through anchored patterns.
 * parseSwitch maps a fixed set of words to yes or no, ignoring case. quoted escapes text again for
 * messages, so that it reads as tokenise would take it.
 */
#include "script_text.h"

#include <QRegularExpression>

namespace scenario {

std::optional<QList<Token>> tokenise(const QString &line, QString *error)
{
    QList<Token> tokens;
    qsizetype at = 0;
    const qsizetype size = line.size();
    while (at < size) {
        if (line[at].isSpace()) {
            ++at;
            continue;
        }
        // A # starts a comment only where a word would start; inside a bare word such as a#b it is
        // kept as part of the word.
        if (line[at] == '#')
            break;
        // A bare word runs to the next space, so a quote inside it, as in ab"c, stays an ordinary
        // character.
        if (line[at] != '"') {
            const qsizetype start = at;
            while (at < size && !line[at].isSpace())
                ++at;
            tokens.append({line.mid(start, at - start), false});
            continue;
        }
        // Skips the opening quote. A closing quote ends the text even when no space follows: "a"b
        // gives the quoted text a, then the bare word b.
        ++at;
        QString text;
        bool closed = false;
        while (at < size) {
            const QChar c = line[at++];
            if (c == '"') {
                closed = true;
                break;
            }
            if (c != '\\') {
                text += c;
                continue;
            }
            // A backslash as the last character leaves `closed` false, so it is reported as an
            // unclosed quote.
            if (at >= size)
                break;
            const QChar escaped = line[at++];
            switch (escaped.unicode()) {
            case 'r':
                text += '\r';
                break;
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            case '"':
                text += '"';
                break;
            case '\\':
                text += '\\';
                break;
            default:
                if (error)
                    *error = QStringLiteral("unknown escape \\%1").arg(escaped);
                return std::nullopt;
            }
        }
        if (!closed) {
            if (error)
                *error = QStringLiteral("a quoted text is not closed");
            return std::nullopt;
        }
        // An empty pair of quotes still gives a token, with empty text and `quoted` set.
        tokens.append({text, true});
    }
    return tokens;
}

std::optional<Target> parseTarget(const QString &text)
{
    // Built once. The control part may carry a (digits) index: "Form1.Text1(3)" gives window Form1
    // and control Text1(3), while "Form1." does not match.
    static const QRegularExpression pattern(QStringLiteral(
        "^([A-Za-z_][A-Za-z0-9_]*)(?:\\.([A-Za-z_][A-Za-z0-9_]*(?:\\(\\d+\\))?))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return Target{match.captured(1), match.captured(2)};
}

std::optional<ElementName> parseElementName(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*)(?:\\((\\d+)\\))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    ElementName element{match.captured(1), std::nullopt};
    if (match.hasCaptured(2)) {
        bool ok = false;
        // Digits beyond the range of int, as in Text1(99999999999), fail toInt and give nothing.
        const int index = match.captured(2).toInt(&ok);
        if (!ok)
            return std::nullopt;
        element.index = index;
    }
    return element;
}

std::optional<bool> parseSwitch(const QString &text)
{
    const QString word = text.toLower();
    if (word == "yes" || word == "true" || word == "on" || word == "1" || word == "shown")
        return true;
    if (word == "no" || word == "false" || word == "off" || word == "0" || word == "hidden")
        return false;
    return std::nullopt;
}

QString quoted(const QString &text)
{
    QString shown = text;
    // Backslashes are doubled first, so the ones added before quotes are not doubled again: a"b
    // shows as "a\"b".
    shown.replace('\\', "\\\\").replace('"', "\\\"");
    shown.replace('\r', "\\r").replace('\n', "\\n").replace('\t', "\\t");
    return '"' + shown + '"';
}

}  // namespace scenario
