/*
 * Shared entry checks for the master-data windows: address fields that must not be empty, a typed
 * IBAN, the place filled in from a postcode, and characters refused in postcodes. It also fills
 * combo boxes whose items show a translated word while storing the German one. The boolean checks
 * return false after reporting, so the caller can stop its save.
 */
#include "masterdata/EntryChecks.h"

#include "core/DisplayWords.h"
#include "core/Iban.h"
#include "db/uDBModule.h"
#include "widgets/Dialogs.h"

#include <QComboBox>
#include <QCoreApplication>

namespace lp {

namespace {
// Stored words the grids of these windows show, as the translation tools must find them.
[[maybe_unused]] const char* const kGridWords[] = {
    QT_TRANSLATE_NOOP("StoredWords", "Abzug"),
    QT_TRANSLATE_NOOP("StoredWords", "Zulage"),
    QT_TRANSLATE_NOOP("StoredWords", "Ja"),
    QT_TRANSLATE_NOOP("StoredWords", "Nein"),
    QT_TRANSLATE_NOOP("StoredWords", "automatisch"),
    QT_TRANSLATE_NOOP("StoredWords", "keine"),
    QT_TRANSLATE_NOOP("StoredWords", "Korrektur BVG"),
    QT_TRANSLATE_NOOP("StoredWords", "Korrektur Krankentaggeld")};
} // namespace

void addStoredWords(QComboBox* box, std::initializer_list<const char*> stored) {
    for (const char* w : stored) {
        const QString word = QString::fromUtf8(w);
        // The item shows the run's translation, while its data stays the German word that the
        // bound field stores and looks up.
        box->addItem(displayWord(word), word);
    }
}

bool checkAddress(MasterDialog* form, RecordSet* set, const char* prefix, const AddressEdits& c,
                  const QString& placeMessage) {
    // Column names are built from the prefix; for example, "MIT" gives MITSTRASSE, MITSTRASSENR,
    // MITPLZ and MITORT. The byte arrays stay alive as locals because checkCompulsory receives
    // only their constData pointers.
    const QByteArray p(prefix);
    const QByteArray street = p + "STRASSE", number = p + "STRASSENR", postcode = p + "PLZ",
                     place = p + "ORT";
    return checkCompulsory(
        form, set,
        {{street.constData(), QCoreApplication::translate("EntryChecks", "Strasse braucht einen Eintrag!"),
          c.street},
         {number.constData(),
          QCoreApplication::translate("EntryChecks", "Strasse-Nr. braucht einen Eintrag!"), c.number},
         {postcode.constData(),
          QCoreApplication::translate("EntryChecks", "Postleitzahl braucht einen Eintrag!"), c.postcode},
         {place.constData(), placeMessage, c.place}});
}

bool checkTypedIban(MasterDialog* form, const QString& iban, const QString& bank, QWidget* control) {
    // The length is checked first, against the typed form including blanks, so a wrongly spaced
    // IBAN is refused before the QR-IBAN test runs.
    if (iban.size() != kIbanTypedLength) {
        info(QCoreApplication::translate("EntryChecks",
                                         "IBAN von %1 ist ungültig, bitte auch Leerzeichen überprüfen!")
                 .arg(bank));
        return false;
    }
    switch (qrIbanCheck(iban)) {
    case QrIbanCheck::QrIban:
        dialogs().warning(QCoreApplication::translate("EntryChecks",
                                                      "Bankverbindung 1 fehlerhaft. Dies ist eine QRIBAN "
                                                      "Nummer. Verwenden Sie die normale IBAN Nummer!"));
        return false;
    case QrIbanCheck::NotANumber:
        // Only this refusal goes through refuseEntry with control; the two earlier ones just show
        // a message.
        refuseEntry(form, QCoreApplication::translate("Iban", kIbanNotANumber), control);
        return false;
    case QrIbanCheck::Ok:
        break;
    }
    return true;
}

void fillPlaceOfPostcode(RecordSet* set, const QString& postcodeField, const QString& placeField) {
    const QString plz = set->fieldByName(postcodeField).asString();
    // An empty postcode leaves the place untouched and makes no lookup.
    if (plz.isEmpty())
        return;
    try {
        const QVariant place = DBModule()->placeOfPostcode(plz);
        // The record is put into edit only when needed, so an edit already in progress is kept.
        if (!isEditing(set))
            set->edit();
        set->fieldByName(placeField).setValue(place);
    } catch (const std::exception& e) {
        // The error text is shown as information, and the exception does not leave this function.
        info(QString::fromUtf8(e.what()));
    }
}

void refusePostcodeChar(QChar& key) {
    if (isPostcodeSpecialChar(key)) {
        info(QCoreApplication::translate("FormKit", kSpecialChars));
        // A null QChar in key is how the typed character is dropped.
        key = QChar();
    }
}

} // namespace lp
