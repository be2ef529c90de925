#ifndef QUORRAL_BASEINFO_H
#define QUORRAL_BASEINFO_H

#include <QObject>

class QSqlQuery;

// The base of every record class.
class BaseInfo : public QObject {
    Q_OBJECT
public:
    BaseInfo() = default;

    // Shows the database warning box for the query's last error; always false.
    static bool ShowDatabaseError(const QSqlQuery& query);
    // The error text of the last box shown, and none from then on: what a
    // refused action reports as its cause.
    static QString TakeDatabaseError();
};

#endif
