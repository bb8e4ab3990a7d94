#pragma once
// Statements of an SQL script in the console's format:
//
//   -- name: header_read
//   -- :codigo_material = 1001
//   -- :unidade = 'UN'
//   -- :data = date 2024-03-15 00:00:00
//   -- :vazio = null
//   select ... from dual
//   /
//
// "-- name:" and "-- :param = value" lines before a statement name it and bind its parameters
// (a number, a text in single quotes with '' for a quote, "date YYYY-MM-DD HH:MM:SS", or null);
// other comment lines count only inside a statement; a line holding only "/" ends a statement.

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class SqlScript {
public:
    struct Statement {
        QString name;                          // empty when the script gives none
        QString text;                          // the statement's lines, joined by line breaks
        QList<QPair<QString, QVariant>> binds; // in script order; a date is a QDateTime, null a null QVariant
        int line = 0;                          // line of the statement's first text line, from 1
    };

    /// Parses a script; throws std::runtime_error naming the line of a malformed parameter line.
    static QList<Statement> parse(const QString& script);
    /// Reads and parses a file; throws std::runtime_error when it cannot be read.
    static QList<Statement> parseFile(const QString& path);
};
