/*
 * Reads an INI-like file into sections of name/text pairs, picks one section by its position and
 * copies the texts whose names match a grid key into GridTexts. Keys the chosen section does not
 * name keep whatever text they had, because the file never resets them.
 */
#include "GridTextsFile.h"

#include "GridTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QStringConverter>
#include <QTextStream>

namespace i18n {

namespace {
using Section = QList<QPair<QString, QString>>;

QList<Section> readSections(QFile& file) {
    QList<Section> sections;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        // A bracketed line opens a new section and its title is dropped, so sections are known
        // only by their order.
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            sections.append(Section{});
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Lines without '=', lines that start with '=' and lines before any header are ignored;
        // the name is trimmed, but the text keeps any spaces after '='.
        if (eq <= 0 || sections.isEmpty())
            continue;
        sections.last().append({line.left(eq).trimmed(), line.mid(eq + 1)});
    }
    return sections;
}
} // namespace

QString gridTextsFilePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
}

bool loadGridTextsFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo::exists(path) || !file.open(QIODevice::ReadOnly))
        return false;
    const QList<Section> sections = readSections(file);
    if (sections.isEmpty())
        return false;
    const Section& chosen = sections.size() > 1 ? sections.at(1) : sections.at(0);
    // Names match keys ignoring case, and a name repeated later in the section overwrites the
    // earlier text.
    for (const auto& [name, text] : chosen) {
        for (int k = 0; k < GridTexts::KeyCount; ++k) {
            if (GridTexts::keyName(GridTexts::Key(k)).compare(name, Qt::CaseInsensitive) == 0)
                GridTexts::setText(GridTexts::Key(k), text);
        }
    }
    return true;
}

} // namespace i18n
