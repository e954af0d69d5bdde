/*
 * Describes airport lounges, each of which stores how many facilities it has and derives the list
 * of them on demand.
 */
#pragma once

#include <QStringList>

namespace standin {

struct Facility {
    const char* code;
    const char* name;
};

struct Lounge {
    int id;
    QString name;
    QString country;
    QString airport;
    QString airportCode;
    QString terminal;
    QString location;
    int pictureCount;
    int facilityCount;

    QList<Facility> facilities() const;
};

const QList<Lounge>& lounges();

} // namespace standin
