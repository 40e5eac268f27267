/*
 * Builds random inputs from Dice. Small helpers make runs of digits, letters and garbage
 * characters. numberText chooses among several spellings of a number, and longText, separator and
 * numberRows build large or multi-line texts from it. typedText, committedText and clipboardText
 * weight their mix by letting several switch cases share one result. Every choice draws from the
 * one Dice, so for a given seed the order of calls fixes every text.
 */
#include "soak_inputs.h"

namespace soak {

namespace {

const QList<QString> kJapanese = {
    QStringLiteral("冷却曲線"),     QStringLiteral("測定データ"), QStringLiteral("ﾃﾞｰﾀ"),
    QStringLiteral("１２３．４５"), QStringLiteral("－７"),       QStringLiteral("ｘ値"),
    QStringLiteral("温度　時間"),   QStringLiteral("あいうえお"), QStringLiteral("漢字かなカナ"),
    QStringLiteral("①②③"),          QStringLiteral("〒〆々"),     QStringLiteral("ｱｲｳｴｵ"),
};

// Characters of garbage: punctuation, blanks, tabs, line ends, control characters, letters
// from other scripts, an emoji; never a slash or a backslash.
const QString kGarbage = QStringLiteral(
    "!\"#$%&'()*+,-.:;<=>?@[]^_`{|}~ \t\r\n\x01\x7f\u00a0\u00e9\u00df\u0416\u05d0\u0627"
    "\u3000\uff0c\ufffd\U0001F600EeDd0123456789");

QString digits(Dice &dice, int count)
{
    QString text;
    for (int at = 0; at < count; ++at)
        text += QChar('0' + dice.below(10));
    return text;
}

QString letters(Dice &dice, int count)
{
    QString text;
    for (int at = 0; at < count; ++at) {
        const int letter = dice.below(52);
        text += QChar(letter < 26 ? 'a' + letter : 'A' + letter - 26);
    }
    return text;
}

QString garbage(Dice &dice, int count)
{
    QString text;
    for (int at = 0; at < count; ++at) {
        const QString all = kGarbage;
        // Step over whole characters, so that the emoji's two halves stay together.
        int index = dice.below(all.size());
        if (all[index].isLowSurrogate())
            --index;
        text += all[index];
        // The emoji can be reached through either of its halves, so it is drawn twice as often as
        // any single character.
        if (all[index].isHighSurrogate())
            text += all[index + 1];
    }
    return text;
}

// Ten to twenty thousand characters: digits, a long number, rows or plain repetition.
QString longText(Dice &dice)
{
    // Cases 1 and 3 add whole rows or whole Japanese entries until the length is reached, so they
    // may pass it by one piece. Case 2 adds its "1." and exponent on top of the length.
    const int length = dice.between(10000, 20000);
    QString text;
    switch (dice.below(4)) {
    case 0:
        return digits(dice, length);
    case 1:
        while (text.size() < length)
            text +=
                numberText(dice) + QStringLiteral(",") + numberText(dice) + QStringLiteral("\r\n");
        return text;
    case 2:
        // With a length of 10000 this gives "1.", 10000 digits, "E+" and three digits, 10007
        // characters in all.
        return QStringLiteral("1.") + digits(dice, length) + QStringLiteral("E+") + digits(dice, 3);
    default:
        while (text.size() < length)
            text += dice.pick(kJapanese);
        return text;
    }
}

QString separator(Dice &dice)
{
    static const QList<QString> separators = {",", "\t", " ", "  ", ", ", " ,"};
    return dice.pick(separators);
}

// Rows as a spreadsheet or an editor copies them: two or three columns, CR LF or LF.
QString numberRows(Dice &dice)
{
    // withZ and lineEnd are chosen once per call, so every row has the same column count and line
    // end. Separators are drawn again between each pair of values.
    const int rows = dice.percent(10) ? dice.between(95, 130) : dice.between(1, 30);
    const bool withZ = dice.percent(30);
    const QString lineEnd = dice.percent(50) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    for (int row = 0; row < rows; ++row) {
        text += numberText(dice) + separator(dice) + numberText(dice);
        if (withZ)
            text += separator(dice) + numberText(dice);
        text += lineEnd;
    }
    return text;
}

}  // namespace

QString plainNumber(Dice &dice)
{
    return dice.pick(QList<QString>{"1", "2", "5", "10", "12", "15", "20", "0.5", "100", "250"});
}

QString numberText(Dice &dice)
{
    // Cases 7 to 9 fall to the default, so three draws in ten give a number from -200 to 200 with
    // one or two decimals, such as "-37.05".
    switch (dice.below(10)) {
    case 0:
        return digits(dice, dice.between(1, 3));
    case 1:
        return (dice.percent(50) ? QStringLiteral("-") : QStringLiteral("+")) +
               digits(dice, dice.between(1, 4));
    case 2:
        // digits(dice, 0) is empty, so this can end in a bare point, as in "12.".
        return digits(dice, dice.between(1, 3)) + '.' + digits(dice, dice.between(0, 4));
    case 3:
        return QStringLiteral(".") + digits(dice, dice.between(1, 3));
    case 4:
        return (dice.percent(30) ? QStringLiteral("-") : QString()) + digits(dice, 1) + '.' +
               digits(dice, 2) + QChar(dice.pick(QList<QChar>{'E', 'e', 'D', 'd'})) +
               (dice.percent(50) ? '-' : '+') + digits(dice, dice.between(1, 3));
    case 5:
        // Fixed spellings that run from zero and negative zero through very large and very small
        // exponents to malformed texts such as "1.2.3" and "E5".
        return dice.pick(QList<QString>{"0", "-0", "1E38", "3.4E38", "1E39", "1E-45", "1E999",
                                        "-1E-999", "1e", "1E+", "--1", "1.2.3", "+.", "E5"});
    case 6:
        return QStringLiteral("１２．５");
    default:
        return QString::number(dice.between(-200, 200)) + '.' + digits(dice, dice.between(1, 2));
    }
}

QString typedText(Dice &dice)
{
    // Cases 0 to 2 give a number three times in twelve; cases 9 to 11 fall to the default and give
    // one to four digits.
    switch (dice.below(12)) {
    case 0:
    case 1:
    case 2:
        return numberText(dice);
    case 3: {
        // A few values with Return after each, as one types a column.
        QString text;
        for (int at = dice.between(2, 12); at > 0; --at)
            text += numberText(dice) + QStringLiteral("\n");
        return text;
    }
    case 4:
        return letters(dice, dice.between(1, 12));
    case 5:
        return dice.pick(kJapanese);
    case 6:
        return garbage(dice, dice.between(1, 20));
    case 7:
        return digits(dice, dice.between(1, 40));
    case 8:
        return numberText(dice) + QStringLiteral("\n");
    default:
        return digits(dice, dice.between(1, 4));
    }
}

QString committedText(Dice &dice)
{
    // A long text half the time, Japanese a quarter of the time, a number a quarter of the time.
    switch (dice.below(4)) {
    case 0:
    case 1:
        return longText(dice);
    case 2:
        return dice.pick(kJapanese);
    default:
        return numberText(dice);
    }
}

QString clipboardText(Dice &dice)
{
    // Rows of numbers half the time; each of the other four kinds one time in eight.
    switch (dice.below(8)) {
    case 0:
    case 1:
    case 2:
    case 3:
        return numberRows(dice);
    case 4:
        return garbage(dice, dice.between(1, 200));
    case 5:
        return dice.pick(kJapanese) + QStringLiteral("\r\n") + dice.pick(kJapanese);
    case 6:
        return longText(dice);
    default:
        return numberText(dice);
    }
}

}  // namespace soak
