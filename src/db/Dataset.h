#pragma once
// A record set filled from SQL; posting writes only the columns of its update table. An edit or a
// delete applies only while the row still holds what the set read; otherwise it throws UpdateConflict.

#include "core/RecordSet.h"
#include "db/Sql.h"

#include <QStringList>

namespace lp {

class Dataset : public RecordSet {
    Q_OBJECT
public:
    explicit Dataset(const QString& name, QObject* parent = nullptr, const QString& conn = kLohnConnection);

    // Changing the SQL closes the set first.
    void setSql(const QString& sql);
    void setSql(const QStringList& lines) { setSql(lines.join(QLatin1Char('\n'))); }
    QString sql() const { return m_sql; }
    void setParams(const QVariantList& params) { m_params = params; }
    QVariantList params() const { return m_params; }

    // The table posts go to; derived from the first FROM of the SQL when not set.
    void setUpdateTable(const QString& table) { m_fixedUpdateTable = table.toUpper(); }
    QString updateTable() const;
    QString keyField() const { return m_keyField; }
    QString connectionName() const { return m_conn; }

    void refresh() override;
    // Whether the set holds exactly what this statement with these parameters gives: open on it,
    // not being edited, unfiltered (rows posted through the set count as read).
    bool shows(const QString& sql, const QVariantList& params) const;
    // Opens the set on its statement when the caller knows it yields no rows (the children of a
    // record created in the running transaction): the columns are those the statement gave before,
    // so nothing is read; a statement not yet seen is read as usual.
    void openWithoutRows();

protected:
    void doOpen() override;
    void doPost(State state, Row& buffer, const Row& original) override;
    void doRemove(const Row& row) override;

private:
    void loadKeyField();
    // " AND column IS NOT DISTINCT FROM ?" for every column of the update table, its value as read
    // appended to params.
    QString unchangedSince(const Row& read, int keyIndex, QVariantList* params) const;
    QString m_conn;
    QString m_sql;
    QVariantList m_params;
    QString m_fixedUpdateTable;
    QString m_keyField;
    bool m_withoutRows = false;
};

// Primary-key column of a table, asked once from the catalogue.
QString primaryKeyOf(const QString& table, const QString& conn = kLohnConnection);

} // namespace lp
