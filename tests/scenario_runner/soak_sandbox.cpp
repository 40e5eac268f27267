/*
 * Lays out the soak's home folder as scenario lines instead of writing files itself: each placed
 * file becomes a "file" or "copy" line, and its home-relative name is kept, with data texts kept
 * as well. Pictures come from the fixture folders by suffix, and those QImage reads are listed
 * again. recordFiles later reads the non-picture, non-PDF files back into EnteredTexts, and holds
 * tells whether a folder lies under the home folder's parent.
 */
#include "soak_sandbox.h"

#include "core/data/defaults_file.h"
#include "core/data/text_encoding.h"
#include "script_text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace soak {

namespace {

// Makes `count` CR LF lines of comma-separated numbers: x is row times 0.5, y is 100 / row + row,
// z is row squared. Row 2 gives "1,52,4"; row 3 without z gives "1.5,36.3333" (six significant
// digits).
QString rows(int count, bool withZ)
{
    QString text;
    for (int row = 1; row <= count; ++row) {
        text += QString::number(row * 0.5) + ',' + QString::number(100.0 / row + row);
        if (withZ)
            text += ',' + QString::number(row * row);
        text += "\r\n";
    }
    return text;
}

// Matched against the lower-cased suffix, so "PNG" counts too.
const QStringList kPictureSuffixes = {"png", "gif", "svg", "wmf", "emf", "bmp", "jpg", "jpeg"};

}  // namespace

// m_root is the folder that holds the home folder: home "/tmp/s/home" gives root "/tmp/s".
Sandbox::Sandbox(const QString &home, const QStringList &fixtureFolders)
    : m_home(QDir(home).absolutePath()), m_root(QFileInfo(m_home).absolutePath())
{
    placeData("data1.txt", rows(12, false));
    placeData("data_xyz.DAT", rows(15, true));
    placeData("sub/data3.TXT", "1 2\r\n2 4\r\n3 9\r\n4 16\r\n5 25\r\n");
    placeData("bad_line.txt", "1,2\r\n2,x\r\n3,4\r\n");
    placeData("too_many.txt", rows(130, false));
    placeData("empty.txt", "");
    placeData("tabs.dat", "0.1\t1E-3\r\n0.2\t2E-3\r\n0.4\t4.5E-3\r\n0.8\t9.1E-3\r\n");
    m_preparation.append(QStringLiteral("file .config/zalen/%1 \"$HOME\\r\\ndata1.txt\\r\\n\"")
                             .arg(core::data::kDefaultsFileName));

    for (const QString &folder : fixtureFolders) {
        // Files only, sorted by name, so the same folders give the same lines in the same order.
        for (const QFileInfo &picture : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
            if (!kPictureSuffixes.contains(picture.suffix().toLower()))
                continue;
            const QString name = QStringLiteral("pictures/") + picture.fileName();
            m_preparation.append(QStringLiteral("copy %1 %2")
                                     .arg(scenario::quoted(picture.absoluteFilePath()), name));
            m_fileNames.append(name);
            if (!QImage(picture.absoluteFilePath()).isNull())
                m_readablePictures.append(name);
        }
    }
}

void Sandbox::placeData(const QString &name, const QString &content)
{
    m_preparation.append(QStringLiteral("file %1 %2").arg(name, scenario::quoted(content)));
    m_dataTexts.append(content);
    m_fileNames.append(name);
}

void Sandbox::recordFiles(EnteredTexts &texts) const
{
    QDirIterator files(m_home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        const QString suffix = file.suffix().toLower();
        if (kPictureSuffixes.contains(suffix) || suffix == "pdf")
            continue;
        QFile input(file.absoluteFilePath());
        if (!input.open(QIODevice::ReadOnly))
            continue;
        // At most 8 MiB of each file is read; text past that is not recorded.
        const QByteArray bytes = input.read(8 * 1024 * 1024);
        texts.add(QString::fromStdString(core::data::decodeText(bytes.toStdString()).text));
    }
}

bool Sandbox::holds(const QString &folder) const
{
    // cleanPath folds "..": with home "/tmp/s/home", "../x" gives "/tmp/s/x", inside, and
    // "../../x" gives "/tmp/x", outside. The added '/' keeps "/tmp/s2" out.
    const QString path = QDir::cleanPath(QDir(m_home).absoluteFilePath(folder));
    return path == m_root || path.startsWith(m_root + '/');
}

}  // namespace soak
