#pragma once
// Reads back a PDF the way a person or an archive would: its text (poppler's pdftotext, installed
// by scripts/install-deps.sh) and its page size in points.

#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QString>

namespace pdf {

inline QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("%s failed: is poppler-utils installed (scripts/install-deps.sh)?", qPrintable(program));
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The text of a PDF in reading order, lines laid out as on the page.
inline QString text(const QString& fileName) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
}

/// Number of pages and the first page's size in points ("Page size: 595.276 x 841.89 pts").
inline int pageCount(const QString& fileName) {
    const QString info = run(QStringLiteral("pdfinfo"), {fileName});
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
}
inline QSize pageSize(const QString& fileName) {
    const QString info = run(QStringLiteral("pdfinfo"), {fileName});
    const auto match = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    return QSize(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble()));
}

} // namespace pdf
