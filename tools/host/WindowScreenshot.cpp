/*
 * Polls every 100 ms for a visible top-level widget with the given object name. Once found, it
 * stops polling and waits 300 ms. It then writes the widget's rendering as a PNG file, records
 * success in *saved, closes the widget and deletes the timer.
 */
#include "WindowScreenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

void scheduleScreenshot(const QString& windowObjectName, const QString& pngPath, bool* saved) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != windowObjectName || !w->isVisible())
                continue;
            timer->stop();
            // Let the window finish its first paint before it is rendered.
            QTimer::singleShot(300, w, [=] {
                *saved = w->grab().save(pngPath, "PNG");
                w->close();
                timer->deleteLater();
            });
            return;
        }
    });
    timer->start();
}
