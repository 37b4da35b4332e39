#pragma once
// How words of the program's own code read on screen.

#include <QString>

namespace lp {

// Words of the program's own code that a few columns store ("Automatic", "None", "Wahr", "Falsch")
// as a clerk reads them ("automatisch", "keine", "Ja", "Nein"), and the words the program stores in
// German (month names, line kinds, Ja/Nein, its fixed remarks) in the run's language; any other
// text, such as what the clerk typed, as it is. Only the display changes: storage, comparisons,
// files and other programs keep the stored words.
QString displayWord(const QString& stored);

} // namespace lp
