// Picture files for the digitiser: every kind it reads, and every kind of bad file it must turn
// away with a message instead of a crash or a broken picture.

#include "gui/ui/metafiles.h"
#include "gui/ui/picture_files.h"
#include "gui_test_main.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

const QString kPictures = QStringLiteral(ZALEN_TEST_DATA_DIR "/pictures/");

// graph.svg: 240 × 200 px, dots of radius 3 at these points, axes along x = 40 and y = 160.
const QPointF kDots[] = {{60, 140}, {100, 90}, {130, 90}, {160, 40}};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

QImage testImage(QSize size = {64, 48})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 10; x < 20; ++x)
        for (int y = 10; y < 20; ++y)
            image.setPixelColor(x, y, Qt::black);
    return image;
}

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &content)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(content.size()), chunk.data());
    chunk += type + content + QByteArray(4, '\0');
    qToBigEndian(crc32(type + content), chunk.data() + chunk.size() - 4);
    return chunk;
}

// A PNG that claims width × height pixels and holds no pixel data at all.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8;  // 8 bits, RGB
    header[9] = 2;
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", {}) +
           pngChunk("IEND", {});
}

// An enhanced metafile of a page 192 x 96 pixels at 96 per inch (a reference device of 960
// pixels in 254 mm) holding one red dot of radius 3 at (100, 50): its bounds, the extent of what
// is drawn, cover only the dot.
QByteArray emfWithOneDot()
{
    QByteArray records;
    auto add = [&records](quint32 type, std::initializer_list<qint32> values) {
        QByteArray record(8 + 4 * int(values.size()), '\0');
        qToLittleEndian(type, record.data());
        qToLittleEndian(quint32(record.size()), record.data() + 4);
        int at = 8;
        for (const qint32 value : values) {
            qToLittleEndian(value, record.data() + at);
            at += 4;
        }
        records += record;
    };
    add(39, {1, 0, 0x0000FF, 0});  // CREATEBRUSHINDIRECT, red
    add(37, {1});                  // SELECTOBJECT
    add(42, {97, 47, 103, 53});    // ELLIPSE
    add(14, {0, 16, 20});          // EOF
    QByteArray header(88, '\0');
    // Type, size, bounds, frame (hundredths of a millimetre, edges included), signature, version,
    // bytes, records, handles, description, palette, device pixels and millimetres.
    const qint32 fields[] = {1,
                             88,
                             97,
                             47,
                             103,
                             53,
                             0,
                             0,
                             5079,
                             2539,
                             0x464D4520,
                             0x10000,
                             88 + qint32(records.size()),
                             5,
                             2,
                             0,
                             0,
                             0,
                             960,
                             960,
                             254,
                             254};
    for (int i = 0; i < 22; ++i)
        qToLittleEndian(fields[i], header.data() + 4 * i);
    return header + records;
}

bool isDark(const QImage &image, QPointF at)
{
    return qGray(image.pixel(at.toPoint())) < 100;
}

}  // namespace

class PictureFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryKind_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::newRow("png") << encoded(testImage(), "png") << QSize(64, 48);
        QTest::newRow("bmp") << encoded(testImage(), "bmp") << QSize(64, 48);
        QTest::newRow("jpeg") << encoded(testImage(), "jpg") << QSize(64, 48);
        QTest::newRow("gif") << readFile(kPictures + "graph.gif") << QSize(240, 200);
        QTest::newRow("svg") << readFile(kPictures + "graph.svg") << QSize(240, 200);
        // Metafiles are drawn at 96 pixels per inch from the size their header gives.
        QTest::newRow("wmf") << readFile(kPictures + "graph.wmf") << QSize(240, 200);
        QTest::newRow("emf") << readFile(kPictures + "graph.emf") << QSize(242, 200);
    }
    void readsEveryKind()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QVERIFY(!bytes.isEmpty());
        QTemporaryDir folder;
        // The kind is told by the content: the name says nothing.
        const QString path = folder.filePath("picture.dat");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        const gui::ui::PictureResult result = gui::ui::loadPicture(path);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.error, QString());
        QCOMPARE(result.image.size(), size);
        QCOMPARE(result.image.format(), QImage::Format_RGB32);
    }

    // Each rendering shows the dots, the axes and the white paper where graph.svg has them.
    // The metafiles were written at 96 pixels per inch, the resolution they are drawn at, so
    // the drawing keeps its scale (the EMF's frame only adds a blank margin at the right).
    void showsTheDrawingWhereItIs_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"graph.svg", "graph.wmf", "graph.emf", "graph.gif"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void showsTheDrawingWhereItIs()
    {
        QFETCH(QString, name);
        const gui::ui::PictureResult result = gui::ui::loadPicture(kPictures + name);
        QVERIFY2(result.ok(), qPrintable(result.error));
        const QImage &image = result.image;
        const double scale = 1.0;
        for (const QPointF dot : kDots) {
            QVERIFY2(isDark(image, dot * scale),
                     qPrintable(QStringLiteral("dot at %1,%2").arg(dot.x()).arg(dot.y())));
            // Between the dots lies paper (the old faults filled or closed the axis line).
            QVERIFY(!isDark(image, (dot + QPointF(8, 0)) * scale));
        }
        QVERIFY(isDark(image, QPointF(40, 100) * scale));   // Y axis
        QVERIFY(isDark(image, QPointF(130, 160) * scale));  // X axis
        QVERIFY(!isDark(image, QPointF(130, 120) * scale));
        QVERIFY(!isDark(image, QPointF(200, 100) * scale));
    }

    // An enhanced metafile is drawn as its page, one reference pixel to one pixel here, even
    // where what it draws covers only part of the page.
    void drawsAMetafilePageTrueToScale()
    {
        const gui::ui::PictureResult result = gui::ui::pictureFromData(emfWithOneDot());
        QVERIFY2(result.ok(), qPrintable(result.error));
        const QImage &image = result.image;
        QCOMPARE(image.size(), QSize(192, 96));
        QCOMPARE(image.pixelColor(100, 50), QColor(Qt::red));
        QCOMPARE(image.pixelColor(99, 49), QColor(Qt::red));
        for (const QPoint paper :
             {QPoint(94, 50), QPoint(106, 50), QPoint(100, 44), QPoint(20, 20)})
            QCOMPARE(image.pixelColor(paper), QColor(Qt::white));
    }

    void refusesBadFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString notPicture = QStringLiteral("画像ファイルではありません。");
        const QString broken = QStringLiteral("画像ファイルが壊れているため、読めません。");
        const QString badMetafile = QStringLiteral("メタファイルとして読めません。");
        const QByteArray jpeg = encoded(testImage({400, 300}), "jpg");
        const QByteArray png = encoded(testImage({400, 300}), "png");
        const QByteArray wmf = readFile(kPictures + "graph.wmf");
        const QByteArray emf = readFile(kPictures + "graph.emf");

        QTest::newRow("empty") << QByteArray() << QStringLiteral("ファイルが空です。");
        QTest::newRow("data file") << QByteArray("1,2\r\n3,4\r\n") << notPicture;
        QTest::newRow("binary noise") << QByteArray(4096, '\x9c') << notPicture;
        QTest::newRow("jpeg cut short") << jpeg.left(jpeg.size() / 2) << broken;
        QTest::newRow("jpeg without its end") << jpeg.chopped(2) << broken;
        QTest::newRow("png cut short") << png.left(png.size() / 2) << broken;
        QTest::newRow("wmf header, then noise")
            << wmf.left(40) + QByteArray(400, '\xff') << badMetafile;
        QTest::newRow("wmf cut short") << wmf.left(30) << badMetafile;
        QByteArray emptyFrame = emf;
        qToLittleEndian<qint32>(0, emptyFrame.data() + 32);  // frame right edge at its left
        QTest::newRow("emf without a size") << emptyFrame << badMetafile;
        QTest::newRow("emf header, then noise")
            << emf.left(108) + QByteArray(400, '\x07') << badMetafile;
        QTest::newRow("30000 x 30000 png")
            << pngHeaderOnly(30000, 30000)
            << QStringLiteral("画像が大きすぎます（30000 × 30000 ピクセル）。");
        QByteArray hugeWmf = wmf;
        qToLittleEndian<qint16>(30000, hugeWmf.data() + 10);  // right edge, at 1200 per inch
        qToLittleEndian<qint16>(1, hugeWmf.data() + 14);      // one unit per inch
        QTest::newRow("wmf 25000 feet wide")
            << hugeWmf << QStringLiteral("画像が大きすぎます（2880000 × 239904 ピクセル）。");
        QByteArray noUnits = wmf;
        qToLittleEndian<qint16>(0, noUnits.data() + 14);
        QTest::newRow("wmf without units per inch") << noUnits << badMetafile;
    }
    void refusesBadFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const gui::ui::PictureResult result = gui::ui::pictureFromData(bytes);
        QVERIFY(!result.ok());
        QCOMPARE(result.error, message);
    }

    // A header whose fields cannot describe the file it is in never reaches the libraries,
    // which would size their memory by those fields.
    void metafileHeadersMustFitTheirFile()
    {
        using gui::ui::MetafileKind;
        const QByteArray wmf = readFile(kPictures + "graph.wmf");
        const QByteArray emf = readFile(kPictures + "graph.emf");
        QVERIFY(gui::ui::metafileHeaderFits(wmf, MetafileKind::Wmf));
        QVERIFY(gui::ui::metafileHeaderFits(wmf.mid(22), MetafileKind::Wmf));  // not placeable
        QVERIFY(gui::ui::metafileHeaderFits(emf, MetafileKind::Emf));
        QVERIFY(gui::ui::metafileHeaderFits(emfWithOneDot(), MetafileKind::Emf));

        QByteArray hugeRecord = wmf;  // about two billion words in its largest record
        qToLittleEndian<quint32>(0x7FFFFFFF, hugeRecord.data() + 22 + 12);
        QVERIFY(!gui::ui::metafileHeaderFits(hugeRecord, MetafileKind::Wmf));
        QCOMPARE(gui::ui::pictureFromData(hugeRecord).error,
                 QStringLiteral("メタファイルとして読めません。"));
        QByteArray longHeader = emf;
        qToLittleEndian<quint32>(quint32(emf.size() + 4), longHeader.data() + 4);
        QVERIFY(!gui::ui::metafileHeaderFits(longHeader, MetafileKind::Emf));
        QByteArray manyRecords = emf;
        qToLittleEndian<quint32>(quint32(emf.size()), manyRecords.data() + 52);
        QVERIFY(!gui::ui::metafileHeaderFits(manyRecords, MetafileKind::Emf));
        QVERIFY(!gui::ui::metafileHeaderFits(QByteArray(10, '\0'), MetafileKind::Wmf));
    }

    void refusesWhatIsNoFile()
    {
        QTemporaryDir folder;
        QCOMPARE(gui::ui::loadPicture(folder.filePath("missing.bmp")).error,
                 QStringLiteral("ファイルが見つかりません。"));
        QCOMPARE(gui::ui::loadPicture(folder.path()).error,
                 QStringLiteral("ファイルが見つかりません。"));
    }

    void takesTheClipboardsPicture()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setImage(testImage());
        QCOMPARE(gui::ui::clipboardPicture().size(), QSize(64, 48));

        // A metafile offered under its own type.
        auto *mime = new QMimeData;
        mime->setData("image/x-wmf", readFile(kPictures + "graph.wmf"));
        clipboard->setMimeData(mime);
        QCOMPARE(gui::ui::clipboardPicture().size(), QSize(240, 200));

        clipboard->setText("1,2");
        QVERIFY(gui::ui::clipboardPicture().isNull());
        clipboard->clear();
        QVERIFY(gui::ui::clipboardPicture().isNull());
    }
};

ZALEN_GUI_TEST_MAIN(PictureFilesTest)
#include "picture_files_test.moc"
