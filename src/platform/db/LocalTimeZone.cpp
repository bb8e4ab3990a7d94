#include "LocalTimeZone.h"

#include <QByteArray>
#include <QtGlobal>

#include <ctime>
#include <mutex>

namespace db {

void pinLocalTimeZone() {
#ifdef Q_OS_UNIX
    static std::once_flag once;
    std::call_once(once, [] {
        // The C library's own default zone, named: Qt and the C library read the same file.
        if (qEnvironmentVariableIsSet("TZ"))
            return;
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
        tzset();
    });
#endif
}

} // namespace db
