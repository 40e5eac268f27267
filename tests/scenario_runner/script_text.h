#pragma once

// The plain text side of a scenario line: splitting it into words and quoted texts, reading
// escapes, naming a window and its control, reading yes/no words and element names.

#include <QList>
#include <QString>

#include <optional>

namespace scenario {

struct Token
{
    QString text;
    bool quoted = false;

    bool operator==(const Token &) const = default;
};

// Splits a line into words and "quoted texts"; `#` outside quotes starts a comment. In a quoted
// text \r, \n, \t, \" and \\ stand for carriage return, line feed, tab, quote and backslash.
// Nothing on an unterminated quote or an unknown escape, with the reason in `error`.
std::optional<QList<Token>> tokenise(const QString &line, QString *error = nullptr);

// A window and one of its controls: "Form1.Text1(3)"; a bare "Form1" is the window itself.
struct Target
{
    QString window;
    QString control;  // empty for the window itself

    QString display() const { return control.isEmpty() ? window : window + '.' + control; }
};
std::optional<Target> parseTarget(const QString &text);

// An element name "Text1(3)" split into "Text1" and 3; a plain name has no index.
struct ElementName
{
    QString name;
    std::optional<int> index;
};
std::optional<ElementName> parseElementName(const QString &text);

// yes/no, true/false, on/off, 1/0, shown/hidden; nothing for any other word.
std::optional<bool> parseSwitch(const QString &text);

// A text as a failure message shows it: in quotes, with line ends and tabs spelled out.
QString quoted(const QString &text);

}  // namespace scenario
