#pragma once
#include <QString>

/// Waits for the module's window to be shown, renders it to a PNG file and closes it.
/// Returns at once; the work happens in the event loop of whichever window runs then.
void scheduleScreenshot(const QString& windowObjectName, const QString& pngPath, bool* saved);
