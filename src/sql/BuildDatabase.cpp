/*
 * Prepares the local database in one batch: four tables are created where missing, then the user,
 * cards and settings are read. Callers find the rows by their position in the batch, through the
 * Result enum. IF NOT EXISTS goes by the table's name alone, so a column added to a text here
 * would not reach a file that already has the table.
 */
#include "sql/BuildDatabase.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

// Columns, their order and their constraints are the file's format: there is no migration.

const QString CREATE_TBL_SETTINGS_SQL = uR"(CREATE TABLE IF NOT EXISTS settings (
    id INTEGER PRIMARY KEY NOT NULL DEFAULT 1 CHECK (id = 1),
    country TEXT,
    distance_unit TEXT,
    notifications INTEGER NOT NULL DEFAULT 1 CHECK (notifications IN (0, 1))
))"_s;

// The primary key must be 1, so the table holds one user at most, and storing another means
// replacing that row.
const QString CREATE_TBL_USER_SQL = uR"(CREATE TABLE IF NOT EXISTS user (
    id INTEGER PRIMARY KEY NOT NULL DEFAULT 1 CHECK (id = 1),
    username TEXT,
    email TEXT,
    first_name TEXT,
    last_name TEXT,
    phone TEXT,
    phone_country_code INTEGER,
    phone_national_number INTEGER,
    birth_date TEXT,
    gender TEXT,
    country_name TEXT,
    country_code TEXT,
    auth_key TEXT
))"_s;

// Unlike the user and settings tables, this one takes any number of rows. The id has no fixed
// value, and every other column may be NULL.
const QString CREATE_TBL_USERCARDS_SQL = uR"(CREATE TABLE IF NOT EXISTS user_cards (
    id INTEGER PRIMARY KEY NOT NULL,
    card_type TEXT,
    expiry TEXT,
    notify TEXT,
    color TEXT,
    bank_id INTEGER,
    bank_name TEXT,
    bank_country TEXT,
    card_id INTEGER,
    card_name TEXT,
    card_provider TEXT,
    card_image_file TEXT,
    card_thumb_file TEXT,
    card_parent_card TEXT
))"_s;

// Both flags accept only 0 or 1, and a statement that writes anything else fails. An insert that
// omits them gives status 1 and user_specific 0.
const QString CREATE_TBL_NOTIFICATIONS_SQL = uR"(CREATE TABLE IF NOT EXISTS notifications (
    id INTEGER PRIMARY KEY NOT NULL,
    title TEXT,
    body TEXT,
    offer_id INTEGER,
    image_url TEXT,
    status INTEGER NOT NULL DEFAULT 1 CHECK (status IN (0, 1)),
    user_specific INTEGER NOT NULL DEFAULT 0 CHECK (user_specific IN (0, 1))
))"_s;

const QString SELECT_TBL_USER_SQL = u"SELECT * FROM user"_s;
const QString SELECT_TBL_USER_CARDS_SQL = u"SELECT * FROM user_cards"_s;
// Names its columns and leaves out the id, which can only be 1.
const QString SELECT_TBL_SETTINGS_SQL = u"SELECT country, distance_unit, notifications FROM settings"_s;

} // namespace

void BuildDatabase::execute(QObject* owner, SQLService::ResultHandler resultHandler,
                            SQLService::ErrorHandler errorHandler)
{
    // The tables come first so that the selects also work on a new file, where they return no
    // rows. The four creates take positions 0 to 3, which puts the user at 4, the cards at 5 and
    // the settings at 6. A statement added or moved before the selects shifts these, and Result
    // must change with it.
    const Batch batch{
        {CREATE_TBL_SETTINGS_SQL},      {CREATE_TBL_USER_SQL}, {CREATE_TBL_USERCARDS_SQL},
        {CREATE_TBL_NOTIFICATIONS_SQL}, {SELECT_TBL_USER_SQL}, {SELECT_TBL_USER_CARDS_SQL},
        {SELECT_TBL_SETTINGS_SQL},
    };
    SQLService::getInstance().executeModify(batch, owner, std::move(resultHandler), std::move(errorHandler));
}

} // namespace tavolin
