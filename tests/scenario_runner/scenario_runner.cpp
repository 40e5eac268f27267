/*
 * Runs scenario text against one Program, line by line. runScenario clears the clipboard, points a
 * fresh Program at the scenario's folder, passes each line to runLine, and stops at the first
 * Problem, reporting it with its 1-based line number. runLine tokenises the line and looks up the
 * verb. It puts the home folder in place of $HOME, checks the word count, starts the program
 * unless the step is a preparation, and then runs the step and settles. runScenarioFile only reads
 * the file as UTF-8 and hands it on.
 */
#include "scenario_runner.h"

#include "program.h"
#include "steps.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

namespace scenario {

Outcome runLine(Program &program, const QString &line)
{
    QString error;
    // tokenise gives nothing on an unclosed quote or an unknown escape, and the reason it puts in
    // `error` becomes the Problem's detail.
    const std::optional<QList<Token>> tokens = tokenise(line, &error);
    if (!tokens)
        return Problem{"line", "a line of the scenario language", error};
    // A blank or comment-only line has no tokens: it passes without starting the program.
    if (tokens->isEmpty())
        return std::nullopt;
    const Token &verb = tokens->first();
    const Step *step = nullptr;
    // A quoted first word is never a verb, so a line beginning with "click" in quotes is refused.
    // Actions are looked up before expectations, so a verb in both tables runs as an action.
    if (!verb.quoted) {
        const auto action = actionSteps().constFind(verb.text);
        const auto expectation = expectationSteps().constFind(verb.text);
        if (action != actionSteps().constEnd())
            step = &*action;
        else if (expectation != expectationSteps().constEnd())
            step = &*expectation;
    }
    if (!step)
        return Problem{"line", "an action or expectation", quoted(verb.text)};
    // $HOME in a word or text stands for the scenario's temporary home folder.
    Arguments args = tokens->mid(1);
    // Replacement happens after the verb lookup and in quoted and bare words alike. With home
    // /tmp/h, the word "$HOME/a.txt" becomes /tmp/h/a.txt.
    for (Token &token : args)
        token.text.replace(QStringLiteral("$HOME"), program.homeFolder());
    // The counts leave out the verb: "click" with no words reports "0 words after click".
    if (args.size() < step->fewestWords || args.size() > step->mostWords)
        return usageProblem(verb.text, *step,
                            QStringLiteral("%1 words after %2").arg(args.size()).arg(verb.text));
    // Files and the clipboard can be prepared before start-up; anything else starts the program.
    if (!step->beforeStart)
        program.start();
    Outcome outcome = step->run(program, args);
    // Settling follows every step, whether it failed or not, before the outcome goes back.
    Program::settle();
    return outcome;
}

std::optional<Failure> runScenario(const QString &fileName, const QString &text,
                                   const RunOptions &options)
{
    // Cleared so that nothing an earlier scenario in this process copied reaches a paste.
    QGuiApplication::clipboard()->clear();
    // Before the program makes its home folder the current one.
    const QString scenarioFolder = QFileInfo(fileName).absolutePath();
    Program program;
    program.setScenarioFolder(scenarioFolder);
    // Split on line feeds only; the carriage return of a CRLF line is chopped below, so such files
    // read the same.
    const QStringList lines = text.split('\n');
    for (qsizetype at = 0; at < lines.size(); ++at) {
        QString line = lines[at];
        if (line.endsWith('\r'))
            line.chop(1);
        if (Outcome problem = runLine(program, line))
            return Failure{fileName, static_cast<int>(at + 1), line, *problem};
        if (options.pauseMilliseconds > 0)
            QTest::qWait(options.pauseMilliseconds);
    }
    // A scenario of preparations alone still starts the program.
    program.start();
    return std::nullopt;
}

std::optional<Failure> runScenarioFile(const QString &path, const RunOptions &options)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return Failure{path, 0, QString(),
                       Problem{"scenario", "a readable file", input.errorString()}};
    return runScenario(path, QString::fromUtf8(input.readAll()), options);
}

}  // namespace scenario
