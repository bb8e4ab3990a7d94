#pragma once
#include <QString>

namespace i18n {

/// Loads the grid texts' translation file. The file holds one INI section per language, in file
/// order ("[Portuguese]", "[Spanish]", ...); each line "Key=Text" gives a grid text (see
/// GridTexts::keyName). The language with index 1 (the second section) is chosen; a file with a
/// single language gives that one. Returns false, changing nothing, when the file is missing or
/// holds no language.
bool loadGridTextsFile(const QString& path);

/// Path of "traducaodevexpress.ini" in the folder of the running executable (the host's, not the
/// library's).
QString gridTextsFilePath();

} // namespace i18n
