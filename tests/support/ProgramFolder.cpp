/*
 * Builds a test's temporary program folder by copying the built program folder file by file, then
 * replacing the configuration with the source tree's template. setCfg rewrites that copied
 * configuration one key at a time, and throws when it is missing. fileChangeCounter reads four
 * bytes of a database header, so a test can compare two readings to tell whether the file was
 * written.
 */
#include "support/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>

namespace testsupport {

QString ProgramFolder::source() { return QStringLiteral(VARNEL_PROGRAM_DIR); }

QString sourceFile(const QString &relative)
{
    return QDir(QStringLiteral(VARNEL_SOURCE_DIR)).filePath(relative);
}

quint32 fileChangeCounter(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray h = f.read(28);
    if (h.size() < 28)
        return 0;
    // Each byte goes through unsigned char first, so a byte of 0x80 becomes 128 instead of a
    // negative value spread over the high bits.
    const auto b = [&](int i) { return static_cast<quint32>(static_cast<unsigned char>(h[i])); };
    // Big-endian: header bytes 24 to 27 of 0x00, 0x00, 0x01, 0x02 give 258.
    return b(24) << 24 | b(25) << 16 | b(26) << 8 | b(27);
}

ProgramFolder::ProgramFolder(Copy what)
{
    // QTemporaryDir reports failure through isValid rather than by throwing, so the check turns
    // that into an exception.
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary program folder");
    const QDir src(source());
    QDirIterator it(src.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString rel = src.relativeFilePath(from);
        // Executables and libraries are copied only for a whole folder: other
        // tests link them.
        const bool binary = rel == QLatin1String("Varnel32") || rel.endsWith(QLatin1String(".so")) ||
                            rel.contains(QLatin1String(".so."));
        if (binary && what == Copy::Data)
            continue;
        // What a run of the build's folder left behind is not part of it.
        if (rel.endsWith(QLatin1String(".lock")) || rel.startsWith(QLatin1String("Report/")))
            continue;
        const QString to = dir_.filePath(rel);
        QDir().mkpath(QFileInfo(to).path());
        QFile::copy(from, to); // keeps the permissions, the executable's too
        // A read-only source file would keep its mode in the copy, so owner write is added.
        QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
    }
    // The configuration always comes from the template, never from a folder a
    // developer has been using.
    const QString cfg = dir_.filePath(QStringLiteral("Varnel32.CFG"));
    // QFile::copy does not overwrite an existing file, so the copied configuration is removed
    // first.
    QFile::remove(cfg);
    QFile::copy(sourceFile(QStringLiteral("data/Varnel32.CFG")), cfg);
    QFile::setPermissions(cfg, QFile::permissions(cfg) | QFileDevice::WriteOwner);
}

void ProgramFolder::setCfg(const QString &key, const QString &value)
{
    QFile f(file(QStringLiteral("Varnel32.CFG")));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("no Varnel32.CFG in the program folder");
    // Any of the three line endings splits lines, and the file is written back with CRLF alone.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    f.close();
    QStringList out;
    bool done = false;
    for (const QString &line : lines) {
        const int eq = line.indexOf(QLatin1Char('='));
        // Only the first line whose key matches, ignoring case and surrounding spaces, is
        // replaced; later duplicates stay. eq > 0 skips lines that begin with '='.
        if (!done && eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            out << key + QLatin1Char('=') + value;
            done = true;
        } else if (!line.isEmpty() || &line != &lines.last()) {
            out << line;
        }
    }
    // A key not found is appended as a new last line.
    if (!done)
        out << key + QLatin1Char('=') + value;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write Varnel32.CFG");
    f.write(out.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
}

} // namespace testsupport
