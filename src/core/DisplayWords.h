#pragma once
// How words of the program's own code read on screen.

#include <QString>

namespace lp {

// Words of the program's own code that a few columns store ("Automatic", "None", "Wahr", "Falsch")
// in the German a clerk reads ("automatisch", "keine", "Ja", "Nein"); any other text as it is. Only
// the display changes: files and other programs rely on the stored words.
QString displayWord(const QString& stored);

} // namespace lp
