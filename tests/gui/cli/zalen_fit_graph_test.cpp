// zalen-fit --plot run as a user runs it: exit codes and messages, the graph files written and
// read back (PNG pixels, SVG and PDF texts), and a few graphs compared with stored pictures.

#include "gui_test_main.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QLineF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

struct ToolRun
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the tool with no platform chosen and no display, as a batch job on a server runs it.
ToolRun runTool(const QStringList &arguments,
                const QString &program = QStringLiteral(ZALEN_FIT_PROGRAM))
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("LC_ALL", "C.UTF-8");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString refdata(const char *name)
{
    return QStringLiteral(ZALEN_REFDATA_DIR "/") + name;
}

// Pixels in the middle of the picture that are the curve's blue. The frame is blue too but
// lies outside this middle part; grid lines are grey and points black.
int bluePixelsInTheMiddle(const QImage &image)
{
    int count = 0;
    for (int y = image.height() * 3 / 10; y < image.height() * 7 / 10; ++y) {
        for (int x = image.width() * 3 / 10; x < image.width() * 7 / 10; ++x) {
            const QColor colour = image.pixelColor(x, y);
            count += colour.blue() > 200 && colour.red() < 120 && colour.green() < 120 ? 1 : 0;
        }
    }
    return count;
}

// Differences a stored picture may show without failing. Glyphs are drawn by the system's
// font rasteriser, whose hinting and antialiasing settings differ between machines; both
// pictures are therefore shrunk to a sixth with smoothing and a few shrunk pixels may differ.
// Tried on the stored pictures: glyphs drawn without any antialiasing (about 10 differing
// shrunk pixels) or a blurred picture pass, while another equation's curve (about 69) or a
// missing formula line (about 18) fail. What the texts say is checked on the SVG and PDF
// files, and where each label goes by the plot routine's own tests on the recording surface.
QString pictureDifference(const QImage &expected, const QImage &actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("size %1x%2 instead of %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    const QSize small = expected.size() / 6;
    const QImage a = expected.convertToFormat(QImage::Format_RGB32)
                         .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = actual.convertToFormat(QImage::Format_RGB32)
                         .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int difference =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
            differing += difference > 48 ? 1 : 0;
        }
    }
    const int allowed = small.width() * small.height() * 15 / 10000;
    if (differing > allowed)
        return QStringLiteral("%1 of %2 shrunk pixels differ (at most %3 may)")
            .arg(differing)
            .arg(small.width() * small.height())
            .arg(allowed);
    return {};
}

// The pieces of line an SVG file draws in the curve's blue, as "x1,y1 x2,y2" in file order:
// the painter writes each line as a polyline inside a group that carries its pen.
QStringList bluePieces(const QString &svg)
{
    QStringList pieces;
    bool blue = false;
    static const QRegularExpression element(
        QStringLiteral("<g [^>]*stroke=\"(#[0-9a-f]{6})\"|<polyline [^>]*points=\"([^\"]*)\""));
    for (const QRegularExpressionMatch &match : element.globalMatch(svg)) {
        if (!match.captured(1).isEmpty())
            blue = match.captured(1) == QStringLiteral("#0000ff");
        else if (blue)
            pieces << match.captured(2).trimmed();
    }
    return pieces;
}

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class ZalenFitGraphTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    QString path(const QString &name) const { return m_folder.filePath(name); }

private slots:
    void writesEachFormat_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("png") << "png";
        QTest::newRow("svg") << "svg";
        QTest::newRow("pdf") << "pdf";
        QTest::newRow("upper-case PNG") << "PNG";
    }

    // One graph in each format; the texts of SVG and PDF stay text that can be searched.
    void writesEachFormat()
    {
        QFETCH(QString, extension);
        const QString file = path("graph." + extension);
        const ToolRun run =
            runTool({"--plot", "1", "--out", file, "--title", "惑星の周期", "--x-label", "軌道半径",
                     "--y-label", "公転周期", refdata("kepler_planets.dat")});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, QString());  // the graph replaces the report on standard output
        QVERIFY(QFile::exists(file));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();

        if (extension.toLower() == "png") {
            QImage image;
            QVERIFY(image.loadFromData(bytes, "PNG"));
            // The picture the plot window lays out at its design size, a dot per 15 twips.
            QCOMPARE(image.size(), QSize(781, 486));
            QCOMPARE(image.pixel(1, 1), qRgb(255, 255, 255));
            QVERIFY(bluePixelsInTheMiddle(image) > 40);
        } else if (extension == "svg") {
            const QString svg = QString::fromUtf8(bytes);
            QVERIFY(svg.contains(">惑星の周期</text>") || svg.contains(">惑星の周期<"));
            QVERIFY(svg.contains("軌道半径"));
            // The Y caption is written a character at a time, upright.
            for (const QString letter : {"公", "転", "周", "期"})
                QVERIFY2(svg.contains(">" + letter + "<"), qPrintable(letter));
            QVERIFY(svg.contains("IPAGothic"));
        } else {
            QVERIFY(bytes.startsWith("%PDF"));
            const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
            if (pdftotext.isEmpty())
                QSKIP("pdftotext is not installed");
            QProcess process;
            process.start(pdftotext, {file, "-"});
            QVERIFY(process.waitForFinished(30000));
            const QString text = QString::fromUtf8(process.readAllStandardOutput());
            QVERIFY2(text.contains("惑星の周期"), qPrintable(text));
            QVERIFY(text.contains("軌道半径"));
            for (const QString letter : {"公", "転", "周", "期"})
                QVERIFY2(text.contains(letter), qPrintable(letter));
        }
    }

    void drawsAwkwardData_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("one row") << QByteArray("1,2\r\n") << QStringList{"--plot", "1"};
        QTest::newRow("flat Y, log axes") << QByteArray("1,5\r\n2,5\r\n3,5\r\n4,5\r\n")
                                          << QStringList{"--plot", "33", "--log-x", "--log-y"};
        QTest::newRow("log axes over negative X and zero Y")
            << QByteArray("-3,2\r\n-1,1\r\n0,0\r\n2,4\r\n5,9\r\n")
            << QStringList{"--plot", "2", "--log-x", "--log-y"};
        QTest::newRow("tiny X, huge Y")
            << QByteArray("1E-30,1E20\r\n2E-30,3E20\r\n3E-30,5E20\r\n4E-30,4E20\r\n")
            << QStringList{"--plot", "2"};
    }

    // Ranges that are empty, far from one, or not positive on a log axis still give a graph.
    void drawsAwkwardData()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QStringList, options);
        QFile data(path("awkward.dat"));
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write(rows);
        data.close();
        const QString file = path("awkward.png");
        QFile::remove(file);
        const ToolRun run = runTool(options + QStringList{"--out", file, data.fileName()});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QImage image;
        QVERIFY(image.load(file, "PNG"));
        QCOMPARE(image.size(), QSize(781, 486));
    }

    // The names of a header line skipped by --header caption the axes, unless the options
    // give a caption themselves.
    void captionsTheAxesWithTheHeaderNames()
    {
        QFile data(path("header.csv"));
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write("\"時間\",\"温度\"\n1,20\n2,24\n3,29\n4,33\n");
        data.close();
        const QString named = path("named.svg");
        const ToolRun run = runTool({"--header", "--plot", "1", "--out", named, data.fileName()});
        QCOMPARE(run.status, 0);
        QFile namedFile(named);
        QVERIFY(namedFile.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(namedFile.readAll());
        QVERIFY(svg.contains(">時間<"));
        QVERIFY(svg.contains(">温<") && svg.contains(">度<"));

        const QString given = path("given.svg");
        QCOMPARE(runTool({"--header", "--x-label", "距離", "--plot", "1", "--out", given,
                          data.fileName()})
                     .status,
                 0);
        QFile givenFile(given);
        QVERIFY(givenFile.open(QIODevice::ReadOnly));
        const QString givenSvg = QString::fromUtf8(givenFile.readAll());
        QVERIFY(givenSvg.contains(">距離<"));
        QVERIFY(!givenSvg.contains(">時間<"));
        QVERIFY(givenSvg.contains(">温<"));
    }

    // --band adds two dashed lines in the curve's blue to the graph: short pieces with gaps
    // between them, on top of everything the graph without the band draws. An equation without
    // standard errors is drawn all the same, without the band, and a note says why.
    void drawsTheBandDashed()
    {
        const QString cooling = QStringLiteral(ZALEN_GOLDEN_DIR "/../cooling.dat");
        const QString plain = path("plain.svg");
        const QString band = path("band.svg");
        QCOMPARE(runTool({"--plot", "7", "--log-y", "--out", plain, cooling}).status, 0);
        const ToolRun run = runTool({"--plot", "7", "--log-y", "--band", "--out", band, cooling});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());

        QStringList pieces = bluePieces(fileText(band));
        for (const QString &piece : bluePieces(fileText(plain)))
            QVERIFY2(pieces.removeOne(piece), qPrintable(piece));
        QVERIFY2(pieces.size() > 60, qPrintable(QString::number(pieces.size())));
        int gaps = 0;
        QPointF previousEnd;
        for (const QString &piece : pieces) {
            const QStringList ends = piece.split(' ');
            QCOMPARE(ends.size(), 2);
            const auto point = [](const QString &text) {
                const QStringList xy = text.split(',');
                return QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
            };
            const QPointF from = point(ends[0]);
            const QPointF to = point(ends[1]);
            // A dash is 8 of the plot's 600 units, some 9 dots here.
            QVERIFY2(QLineF(from, to).length() < 12.0, qPrintable(piece));
            gaps += QLineF(previousEnd, from).length() > 2.0 ? 1 : 0;
            previousEnd = to;
        }
        QVERIFY2(gaps > 30, qPrintable(QString::number(gaps)));

        const QString without = path("without.svg");
        const QString asked = path("asked.svg");
        QCOMPARE(runTool({"--groups", "5", "--plot", "40", "--out", without, cooling}).status, 0);
        const ToolRun noBand =
            runTool({"--groups", "5", "--plot", "40", "--band", "--out", asked, cooling});
        QCOMPARE(noBand.status, 0);
        QVERIFY2(noBand.err.contains("equation 40 is drawn without a confidence band"),
                 qPrintable(noBand.err));
        QCOMPARE(fileText(asked), fileText(without));
    }

    void refusesWhatCannotBeDrawn_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString kepler = refdata("kepler_planets.dat");
        QTest::newRow("not in the catalogue")
            << QStringList{"--plot", "99", "--out", "refused.png", kepler} << 2
            << "equation 99 cannot be drawn; equations that can be drawn: 1, 2, 3, 4, 5, 6,";
        // Only the polynomials were fitted: equation 33 was left out of this calculation.
        QTest::newRow("left out by the groups")
            << QStringList{"--groups", "0", "--plot", "33", "--out", "refused.png", kepler} << 2
            << "equations that can be drawn: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, "
               "16, 17, 18, 19, 20, 21\n";
        QTest::newRow("the X-Y-Z equation has no curve")
            << QStringList{"--xyz", "--plot",      "50",
                           "--out", "refused.png", refdata("cobb_douglas_1899_1922.dat")}
            << 2 << "this calculation has no equation that can be drawn";
        QTest::newRow("no output file")
            << QStringList{"--plot", "1", kepler} << 2 << "--plot needs --out FILE";
        QTest::newRow("unknown format")
            << QStringList{"--plot", "1", "--out", "refused.jpg", kepler} << 2
            << "--out must name a .png, .svg or .pdf file";
        QTest::newRow("graph options alone")
            << QStringList{"--log-x", kepler} << 2 << "need --plot N";
        QTest::newRow("band without a graph")
            << QStringList{"--band", kepler} << 2 << "--band needs --plot N";
        QTest::newRow("not a number") << QStringList{"--plot", "x1", "--out", "refused.png", kepler}
                                      << 2 << "--plot needs an equation number";
    }

    void refusesWhatCannotBeDrawn()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        for (QString &argument : arguments) {
            if (argument.startsWith("refused."))
                argument = path(argument);
        }
        const ToolRun run = runTool(arguments);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(QDir(m_folder.path()).entryList({"refused*"}).isEmpty());
    }

    // zalen-fit hands a graph to zalen-fit-graph beside it; a copy of zalen-fit alone says so
    // and writes nothing, while it still fits without it.
    void saysSoWhenTheGraphProgramIsMissing()
    {
        QTemporaryDir folder;
        const QString lonely = folder.filePath("zalen-fit");
        QVERIFY(QFile::copy(QStringLiteral(ZALEN_FIT_PROGRAM), lonely));
        const QString file = folder.filePath("graph.png");
        const ToolRun refused =
            runTool({"--plot", "1", "--out", file, refdata("kepler_planets.dat")}, lonely);
        QCOMPARE(refused.status, 2);
        QVERIFY2(refused.err.contains("zalen-fit-graph"), qPrintable(refused.err));
        QVERIFY(!QFile::exists(file));
        const ToolRun fitted = runTool({"--summary", refdata("kepler_planets.dat")}, lonely);
        QCOMPARE(fitted.status, 0);
        QVERIFY(fitted.out.contains("Ｙ"));
    }

    void reportsAPlaceThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing folder") << "missing/graph.png";
        QTest::newRow("file in place of a folder") << "plain.txt/graph.svg";
        QTest::newRow("folder in place of the file") << "folder.pdf";
    }

    // A clear message and status 1; nothing is left behind, and a file of that name keeps its
    // contents.
    void reportsAPlaceThatCannotBeWritten()
    {
        QFETCH(QString, target);
        QTemporaryDir folder;
        QFile plain(folder.filePath("plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("keep");
        plain.close();
        QVERIFY(QDir(folder.path()).mkdir("folder.pdf"));
        const QString file = folder.filePath(target);
        const ToolRun run = runTool({"--plot", "1", "--out", file, refdata("kepler_planets.dat")});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.startsWith("zalen-fit: " + file + ": 書込めません。"),
                 qPrintable(run.err));
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList({"folder.pdf", "plain.txt"}));
        QVERIFY(QDir(folder.filePath("folder.pdf")).isEmpty());
        QVERIFY(plain.open(QIODevice::ReadOnly));
        QCOMPARE(plain.readAll(), QByteArray("keep"));
    }

    void replacesAnExistingGraph()
    {
        const QString file = path("again.png");
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("not a picture");
        old.close();
        const ToolRun run = runTool({"--plot", "2", "--out", file, refdata("nist_norris.dat")});
        QCOMPARE(run.status, 0);
        QImage image;
        QVERIFY(image.load(file, "PNG"));
    }

    void matchesTheStoredPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("linear") << "norris_eq1"
                                << QStringList{"--plot", "1", refdata("nist_norris.dat")};
        QTest::newRow("log-log with Japanese texts") << "kepler_eq33_loglog"
                                                     << QStringList{"--plot",
                                                                    "33",
                                                                    "--log-x",
                                                                    "--log-y",
                                                                    "--title",
                                                                    "ケプラーの第三法則",
                                                                    "--x-label",
                                                                    "軌道長半径 (AU)",
                                                                    "--y-label",
                                                                    "周期（年）",
                                                                    refdata("kepler_planets.dat")};
        QTest::newRow("log Y, exponential")
            << "population_eq7_logy"
            << QStringList{"--plot",           "7",
                           "--log-y",          "--title",
                           "World population", refdata("world_population.dat")};
    }

    // A stored picture that no longer matches is named, and the picture drawn now is kept in
    // the build's test folder beside it for a look. ZALEN_UPDATE_GOLDEN=1 stores the new ones.
    void matchesTheStoredPictures()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        // The stored pictures are drawn with the IPA fonts the program maps its faces to;
        // with another font every label would differ.
        if (!QFontInfo(QFont("IPAGothic")).family().startsWith("IPA"))
            QFAIL("the stored pictures need the IPA Gothic font (fonts-ipafont-gothic)");
        const QString stored = QStringLiteral(ZALEN_GOLDEN_DIR "/") + name + ".png";
        const QString drawn = QDir::current().filePath(name + ".actual.png");
        QFile::remove(drawn);
        const ToolRun run = runTool(QStringList{"--out", drawn} + arguments);
        QCOMPARE(run.status, 0);
        if (qEnvironmentVariable("ZALEN_UPDATE_GOLDEN") == "1") {
            QFile::remove(stored);
            QVERIFY(QFile::copy(drawn, stored));
            QSKIP("stored picture updated");
        }
        const QImage expected(stored, "PNG");
        const QImage actual(drawn, "PNG");
        QVERIFY2(!expected.isNull(), qPrintable("no stored picture " + stored));
        const QString difference = pictureDifference(expected, actual);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(name + ".png differs: " + difference + "; drawn now: " + drawn));
        QFile::remove(drawn);
    }
};

ZALEN_GUI_TEST_MAIN(ZalenFitGraphTest)
#include "zalen_fit_graph_test.moc"
