#pragma once
// Qt SQL keeps each named connection until it is removed: closing one and taking its
// name back, wherever a store or a server client ends or starts anew.
#include <QSqlDatabase>
#include <QString>

namespace kalkulin::records {

inline void removeConnection(const QString& name) {
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

} // namespace kalkulin::records
