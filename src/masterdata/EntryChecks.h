#pragma once
// Save checks and postcode handling shared by the company and employee windows.

#include "widgets/FormKit.h"

#include <initializer_list>

class QComboBox;

namespace lp {

// The address rows (street and number, postcode and place) of a window's record, whose columns
// start with prefix ("" or "MIT"): the controls land in the window's members of the same names and
// the postcode field's key and exit handlers are hooked.
template <typename Window>
void placeAddress(Window* w, QGridLayout* g, int row, QWidget* parent, RecordSet* set, const QString& prefix,
                  const QString& streetLabel, const QString& placeLabel) {
    const AddressEdits a = addAddressRows(g, row, parent, set, prefix, streetLabel, placeLabel);
    w->StrasseDBEdit = a.street;
    w->StrasseNrDBEdit = a.number;
    w->PLZDBEdit = a.postcode;
    w->OrtDBEdit = a.place;
    onExit(w->PLZDBEdit, [w] { w->PLZDBEditExit(); });
    onKeyPress(w->PLZDBEdit, [w](QChar& k) { w->PLZDBEditKeyPress(k); });
}

// Refuses an empty street, number, postcode or place (the place with placeMessage, which names the
// field as the window calls it).
bool checkAddress(MasterDialog* form, RecordSet* set, const char* prefix, const AddressEdits& edits,
                  const QString& placeMessage);
template <typename Window>
bool checkAddress(Window* w, RecordSet* set, const char* prefix, const QString& placeMessage) {
    return checkAddress(w, set, prefix, {w->StrasseDBEdit, w->StrasseNrDBEdit, w->PLZDBEdit, w->OrtDBEdit},
                        placeMessage);
}

// A typed IBAN: 26 characters with its blanks, no QR-IBAN, a number. bank names the account in
// the length message ("Bankverbindung 1"); only the last refusal moves the focus to control.
bool checkTypedIban(MasterDialog* form, const QString& iban, const QString& bank, QWidget* control);

// On leaving the postcode field: the place of the first matching postcode goes into placeField
// (emptied when none matches); a failed lookup is reported.
void fillPlaceOfPostcode(RecordSet* set, const QString& postcodeField, const QString& placeField);
// Discards a character refused in postcodes, with its message.
void refusePostcodeChar(QChar& key);

// Items shown in the run's language that keep the stored word as their data, so a bound combo box
// writes and finds the German word. The words are marked with QT_TRANSLATE_NOOP("StoredWords", …).
void addStoredWords(QComboBox* box, std::initializer_list<const char*> stored);

// Routes the typed keys and the leaving of a window's rate (AnsatzDBEdit) and amount (BetragDBEdit)
// fields to its handlers of the same names.
template <typename Window> void hookRateAndAmount(Window* w) {
    onKeyPress(w->AnsatzDBEdit, [w](QChar& k) { w->AnsatzDBEditKeyPress(k); });
    onKeyUp(w->AnsatzDBEdit, [w] { w->AnsatzDBEditKeyUp(); });
    onExit(w->AnsatzDBEdit, [w] { w->AnsatzDBEditExit(); });
    onKeyPress(w->BetragDBEdit, [w](QChar& k) { w->BetragDBEditKeyPress(k); });
    onKeyUp(w->BetragDBEdit, [w] { w->BetragDBEditKeyUp(); });
    onExit(w->BetragDBEdit, [w] { w->BetragDBEditExit(); });
}

} // namespace lp
