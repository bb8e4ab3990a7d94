#pragma once
// What an action writes to standard error, read back for the test (the file descriptor itself is
// redirected, so output from a loaded library is caught too).

#include <QString>
#include <QTemporaryFile>

#include <unistd.h>

#include <cstdio>
#include <functional>

inline QString standardErrorOf(const std::function<void()>& action) {
    QTemporaryFile file;
    if (!file.open())
        return QStringLiteral("<no temporary file>");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    action();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    file.seek(0);
    return QString::fromUtf8(file.readAll());
}
