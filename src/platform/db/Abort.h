#pragma once
// Convenience include for the silent abort (db::EAbort, db::Abort()).
#include "EAbort.h"
