// Metafiles converted in the helper program: the real helper gives what the conversion in this
// process gives, and a helper that crashes, hangs, eats memory, floods, answers nonsense or is
// missing gives the message of a metafile that cannot be read, while this program goes on.

#include "gui/ui/metafile_helper.h"
#include "gui/ui/metafile_reply.h"
#include "gui/ui/metafiles.h"
#include "gui/ui/picture_files.h"
#include "gui_test_main.h"

#include <QFile>

namespace {

const QString kPictures = QStringLiteral(ZALEN_TEST_DATA_DIR "/pictures/");
const QString kCannotRead = QStringLiteral("メタファイルとして読めません。");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Sets an environment variable for one test and puts the old value back.
class EnvironmentSetting
{
public:
    EnvironmentSetting(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentSetting()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvironmentSetting(const EnvironmentSetting &) = delete;
    EnvironmentSetting &operator=(const EnvironmentSetting &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

}  // namespace

class MetafileHelperTest : public QObject
{
    Q_OBJECT

private slots:
    void convertsAsThisProcessWould_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"graph.wmf", "graph.emf"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void convertsAsThisProcessWould()
    {
        QFETCH(QString, name);
        const QByteArray bytes = readFile(kPictures + name);
        const gui::ui::MetafileSvg here =
            gui::ui::metafileToSvg(bytes, gui::ui::metafileKind(bytes));
        const gui::ui::MetafileSvg there = gui::ui::metafileToSvgInHelper(bytes);
        QVERIFY2(there.error.isEmpty(), qPrintable(there.error));
        QVERIFY(!here.svg.isEmpty());
        QCOMPARE(there.svg, here.svg);
        QCOMPARE(there.inches, here.inches);
        QCOMPARE(there.page, here.page);
    }

    // A metafile the libraries refuse is refused with their reason, through the reply.
    void passesOnTheLibrariesRefusal()
    {
        const QByteArray wmf = readFile(kPictures + "graph.wmf");
        const QByteArray noise = wmf.left(40) + QByteArray(400, '\xff');
        QCOMPARE(gui::ui::metafileToSvgInHelper(noise).error, kCannotRead);
    }

    void survivesAFailingHelper_data()
    {
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QByteArray>("behaviour");
        const QByteArray standIn = ZALEN_PICTURE_STAND_IN;
        for (const char *behaviour : {"abort", "sleep", "allocate", "flood", "garbage"})
            QTest::newRow(behaviour) << standIn << QByteArray(behaviour);
        // With no memory limit the stand-in would get its 3.7 GB and hand back a picture.
        QTest::newRow("3.7 GB at once") << standIn << QByteArray("huge-allocation");
        QTest::newRow("no helper") << QByteArray(ZALEN_PICTURE_STAND_IN "-missing") << QByteArray();
        QTest::newRow("not a program")
            << QByteArray(ZALEN_TEST_DATA_DIR "/pictures/graph.wmf") << QByteArray();
    }
    void survivesAFailingHelper()
    {
        QFETCH(QByteArray, program);
        QFETCH(QByteArray, behaviour);
        const EnvironmentSetting realHelper("ZALEN_REAL_HELPER",
                                            gui::ui::pictureHelperPath().toLocal8Bit());
        const EnvironmentSetting helper("ZALEN_PICTURE_HELPER", program);
        const EnvironmentSetting standIn("ZALEN_STAND_IN", behaviour);
        const QByteArray wmf = readFile(kPictures + "graph.wmf");
        const QByteArray before = wmf;
        // Short limits, so that the hanging and the flooding helper are stopped soon.
        gui::ui::PictureHelperLimits limits;
        limits.timeoutMs = 1500;
        limits.replyBytes = 1024 * 1024;

        const gui::ui::MetafileSvg converted = gui::ui::metafileToSvgInHelper(wmf, limits);
        QCOMPARE(converted.error, kCannotRead);
        QVERIFY(converted.svg.isEmpty());
        QCOMPARE(wmf, before);
    }

    // The picture files take the same way: a crashing helper is a metafile that cannot be read.
    void aCrashingHelperIsAPictureThatCannotBeRead()
    {
        const EnvironmentSetting helper("ZALEN_PICTURE_HELPER", ZALEN_PICTURE_STAND_IN);
        const EnvironmentSetting standIn("ZALEN_STAND_IN", "abort");
        for (const char *name : {"graph.wmf", "graph.emf"}) {
            const gui::ui::PictureResult result = gui::ui::loadPicture(kPictures + name);
            QVERIFY(!result.ok());
            QCOMPARE(result.error, kCannotRead);
        }
        // Other pictures never need the helper.
        QVERIFY(gui::ui::loadPicture(kPictures + "graph.gif").ok());
    }

    // A reply is taken only whole: every cut and every changed length is refused.
    void takesOnlyAWholeReply()
    {
        gui::ui::MetafileSvg converted;
        converted.svg = "<svg/>";
        converted.inches = QSizeF(2.5, 1);
        converted.page = QRectF(1, 2, 3, 4);
        converted.geometry.polylines = {{{40.25, 160}, {220, 160.5}}};
        converted.geometry.markers = {{60.0035, 139.9976}};
        const QByteArray reply = gui::ui::encodeMetafileReply(converted);
        const std::optional<gui::ui::MetafileSvg> back = gui::ui::decodeMetafileReply(reply);
        QVERIFY(back);
        QCOMPARE(back->svg, converted.svg);
        QCOMPARE(back->inches, converted.inches);
        QCOMPARE(back->page, converted.page);
        QCOMPARE(back->geometry.polylines.size(), 1u);
        QCOMPARE(back->geometry.polylines[0][1].y, 160.5);
        QCOMPARE(back->geometry.markers.size(), 1u);
        QCOMPARE(back->geometry.markers[0].x, 60.0035);
        for (qsizetype size = 0; size < reply.size(); ++size)
            QVERIFY2(!gui::ui::decodeMetafileReply(reply.left(size)),
                     qPrintable(QString::number(size)));
        QVERIFY(!gui::ui::decodeMetafileReply(reply + 'x'));
        QByteArray longer = reply;
        longer[16 + 48 + 4] = 7;  // the SVG's length, one more than it has
        QVERIFY(!gui::ui::decodeMetafileReply(longer));
    }
};

ZALEN_GUI_TEST_MAIN(MetafileHelperTest)
#include "metafile_helper_test.moc"
