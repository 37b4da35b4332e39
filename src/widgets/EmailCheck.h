#pragma once
// The message for an e-mail address without "@", shared by the windows that take one.

#include <QCoreApplication>
#include <QString>

namespace lp {

// The field is named, since a window may hold several addresses.
inline QString invalidEmail(const QString& field) {
    return QCoreApplication::translate("Messages", "Ungültige E-Mail Adresse im Feld %1!").arg(field);
}

} // namespace lp
