#include "soak_ways_on.h"

#include "script_text.h"

#include <QHash>

namespace soak {

namespace {

// The data files of the home folder, without its pictures.
QStringList dataFiles(const Sandbox &sandbox)
{
    QStringList files = sandbox.fileNames();
    files.removeIf([](const QString &name) { return name.startsWith("pictures/"); });
    return files;
}

QStringList calculateFile(const Sandbox &sandbox, Dice &dice)
{
    const QStringList files = dataFiles(sandbox);
    return {QStringLiteral("key Form1.Text4 Ctrl+A"),
            QStringLiteral("type Form1.Text4 %1").arg(scenario::quoted(dice.pick(files))),
            QStringLiteral("click Form1.Command10")};
}

QStringList plotEquation(const Sandbox &, Dice &dice)
{
    return {QStringLiteral("select Form4.List1 %1").arg(dice.between(0, 60)),
            QStringLiteral("click Form4.Command7")};
}

// The slow rational power fit is off at start; with it on, a calculation shows its progress
// window.
QStringList switchSlowFitOnAndCalculate(const Sandbox &sandbox, Dice &dice)
{
    return QStringList{QStringLiteral("check Form7.Check1(5) on"),
                       QStringLiteral("click Form7.Command1")} +
           calculateFile(sandbox, dice);
}

// The picture window opens on its pattern for BMP and JPEG files, of which the home folder has
// none: every picture the digitiser reads shown, the pictures' folder opened, one chosen.
QStringList choosePicture(const Sandbox &sandbox, Dice &dice)
{
    QStringList pictures = sandbox.fileNames();
    pictures.removeIf([](const QString &name) { return !name.startsWith("pictures/"); });
    // The home folder is offered as a drive: from there the pictures' folder is in the list.
    QStringList lines = {QStringLiteral("select Form22.Text4 1"),
                         QStringLiteral("select Form22.Drive1 \"$HOME\""),
                         QStringLiteral("dblclick Form22.Dir1 pictures")};
    if (pictures.isEmpty())
        return lines;
    const QString name =
        scenario::quoted(dice.pick(pictures).mid(QStringLiteral("pictures/").size()));
    if (dice.percent(50))
        lines += {QStringLiteral("select Form22.File1 %1").arg(name),
                  QStringLiteral("click Form22.Command1")};
    else
        lines += QStringLiteral("dblclick Form22.File1 %1").arg(name);
    return lines;
}

// A way of one line that never changes.
WayOn::Lines just(const QString &line)
{
    return [line](const Sandbox &, Dice &) { return QStringList{line}; };
}

WayOn::Lines just2(const QString &first, const QString &second)
{
    return [first, second](const Sandbox &, Dice &) { return QStringList{first, second}; };
}

const QHash<QString, QList<WayOn>> &ways()
{
    static const QHash<QString, QList<WayOn>> table = {
        {"Form1",
         {{"Form4", calculateFile},
          {"Form7", just("click Form1.Command6")},
          {"Form6", just2("check Form1.Option2 on", "click Form1.Command1")},
          {"Form20", just("click Form1.Command12")}}},
        {"Form7", {{"Form10", switchSlowFitOnAndCalculate}}},
        {"Form4",
         {{"Form9", plotEquation},
          {"Statistics", just("click Form4.StatisticsButton")},
          {"LeftOut", just("click Form4.LeftOutButton")}}},
        {"Form9",
         {{"Form14", just(QStringLiteral("menu Form9 \"設定\" \"タイトル・ラベル\""))},
          {"Form12", just(QStringLiteral("menu Form9 \"Ｘ値・Ｙ値の設定\" \"YのＭax値\""))},
          {"Form15", just(QStringLiteral("menu Form9 \"ﾌﾟﾛｸﾞﾗﾑ終了\""))}}},
        {"Form20", {{"Form22", just("click Form20.Command1")}}},
        {"Form22", {{"Form22.File1", choosePicture}}},
    };
    return table;
}

}  // namespace

QList<WayOn> waysOnFrom(const QString &form)
{
    return ways().value(form);
}

bool leadsSomewhereNew(const QString &to, const QSet<QString> &reached)
{
    // The ways form no loop back to a window that leads on, so a plain descent ends.
    if (!reached.contains(to))
        return true;
    for (const WayOn &way : ways().value(to)) {
        if (leadsSomewhereNew(way.to, reached))
            return true;
    }
    return false;
}

}  // namespace soak
