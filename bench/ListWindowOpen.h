#pragma once
// The requisition list window's opening as the host sees it: from executa_requisicao_manual to the
// first screen of rows painted, and the memory the process gains by it. Each database is measured
// in a fresh process of its own (this executable run as a probe), so that what one run allocated
// or cached does not hide what the next one needs.

#include "Timing.h"

#include <QString>

struct ListWindowFigures {
    Timing::Sample first;  // the first opening in the process
    Timing::Sample median; // median of the openings after it
    double memoryKb = 0;   // resident memory gained by the first opening
    int rows = 0;          // rows of the first screen
    int rounds = 0;
};

class QWidget;

/// Resident memory of the process in KB.
double residentKb();

/// Rows the named grid of a window shows on its first screen.
int visibleGridRows(QWidget* window, const QString& gridName);

/// The probe: opens the window `rounds` times on the database at path (or named by a PostgreSQL
/// connection string) and prints its figures.
int runListWindowProbe(const QString& path, int rounds);

/// Runs the probe in a child process of this executable and reads its figures; throws on failure.
ListWindowFigures measureListWindow(const QString& path, int rounds);
