#include "masterdata/EntryChecks.h"

#include "core/Iban.h"
#include "db/uDBModule.h"
#include "widgets/Dialogs.h"

namespace lp {

bool checkAddress(MasterDialog* form, RecordSet* set, const char* prefix, const AddressEdits& c,
                  const QString& placeLabel) {
    const QByteArray p(prefix);
    const QByteArray street = p + "STRASSE", number = p + "STRASSENR", postcode = p + "PLZ",
                     place = p + "ORT";
    return checkCompulsory(
        form, set,
        {{street.constData(), QStringLiteral("Strasse braucht einen Eintrag!"), c.street},
         {number.constData(), QStringLiteral("Strasse-Nr. braucht einen Eintrag!"), c.number},
         {postcode.constData(), QStringLiteral("Postleitzahl braucht einen Eintrag!"), c.postcode},
         {place.constData(), placeLabel + QStringLiteral(" braucht einen Eintrag!"), c.place}});
}

bool checkTypedIban(MasterDialog* form, const QString& iban, const QString& bank, QWidget* control) {
    if (iban.size() != kIbanTypedLength) {
        info(QStringLiteral("IBAN von %1 ist ungültig, bitte auch Leerzeichen überprüfen!").arg(bank));
        return false;
    }
    switch (qrIbanCheck(iban)) {
    case QrIbanCheck::QrIban:
        dialogs().warning(
            QStringLiteral("Bankverbindung 1 fehlerhaft. Dies ist eine QRIBAN Nummer. Verwenden "
                           "Sie die normale IBAN Nummer!"));
        return false;
    case QrIbanCheck::NotANumber:
        refuseEntry(form, QString::fromUtf8(kIbanNotANumber), control);
        return false;
    case QrIbanCheck::Ok:
        break;
    }
    return true;
}

void fillPlaceOfPostcode(RecordSet* set, const QString& postcodeField, const QString& placeField) {
    const QString plz = set->fieldByName(postcodeField).asString();
    if (plz.isEmpty())
        return;
    try {
        const QVariant place = DBModule()->placeOfPostcode(plz);
        if (!isEditing(set))
            set->edit();
        set->fieldByName(placeField).setValue(place);
    } catch (const std::exception& e) {
        info(QString::fromUtf8(e.what()));
    }
}

void refusePostcodeChar(QChar& key) {
    if (isPostcodeSpecialChar(key)) {
        info(QString::fromUtf8(kSpecialChars));
        key = QChar();
    }
}

} // namespace lp
