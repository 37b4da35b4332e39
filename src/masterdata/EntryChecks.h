#pragma once
// Save checks and postcode handling shared by the company and employee windows.

#include "widgets/FormKit.h"

#include <initializer_list>

namespace lp {

struct CompulsoryField {
    const char* field; // column of the current record
    QString label;     // refused with "<label> braucht einen Eintrag!"
    QWidget* control;  // gets the focus
};
// Refuses the first empty field in list order; true when every one holds text.
bool checkCompulsory(MasterDialog* form, RecordSet* set, std::initializer_list<CompulsoryField> fields);

// Street, number, postcode and place of an address whose columns start with prefix ("" or "MIT").
struct AddressControls {
    QWidget* street;
    QWidget* number;
    QWidget* postcode;
    QWidget* place;
};
bool checkAddress(MasterDialog* form, RecordSet* set, const char* prefix, const AddressControls& controls,
                  const QString& placeLabel);

// A typed IBAN: 26 characters with its blanks, no QR-IBAN, a number. bank names the account in
// the length message ("Bankverbindung 1"); only the last refusal moves the focus to control.
bool checkTypedIban(MasterDialog* form, const QString& iban, const QString& bank, QWidget* control);

// On leaving the postcode field: the place of the first matching postcode goes into placeField
// (emptied when none matches); a failed lookup is reported.
void fillPlaceOfPostcode(RecordSet* set, const QString& postcodeField, const QString& placeField);
// Discards a character refused in postcodes, with its message.
void refusePostcodeChar(QChar& key);

} // namespace lp
