#pragma once
// The requisition list's listing (its grid's columns, as the list window prints it) written to a PDF
// file page by page, on the newest N requisitions of the current company: time (reading the rows
// included) and the memory the process gains by printing rows it holds. Each size is measured in a fresh
// process of its own (this executable run as a probe), so that what one run allocated does not hide what the
// next one needs.

#include "Timing.h"

#include <QString>

struct ListingFigures {
    Timing::Sample median; // median of the runs
    double memoryKb = 0;   // peak resident memory gained by printing, the rows read beforehand
    int pages = 0;
    int rows = 0; // rows printed
    int rounds = 0;
};

/// The probe: prints the listing of `rows` rows `rounds` times on the database at path and prints its
/// figures.
int runListingProbe(const QString& path, int rows, int rounds);

/// Runs the probe in a child process of this executable and reads its figures; throws on failure.
ListingFigures measureListing(const QString& path, int rows, int rounds);
