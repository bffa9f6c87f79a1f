// The register in a PostgreSQL database, shared by every desk of a dealership, through Qt SQL's
// PostgreSQL driver. The schema is created on first use; numbers are given under a lock on the
// counter's row, one transaction per quote.
#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "register/qt/sql_quote_register.h"

namespace corvane {

//! What a "postgresql://user:password@host:port/db?host=/run/postgresql" URI names.
struct PostgresLocation {
  QString user;
  QString password;  //!< only ever handed to the driver, never shown
  QString host;      //!< a name, or a folder holding the server's socket
  int port = -1;
  QString database;
  QString options;  //!< the other parameters, for the driver: "sslmode=require;..."
  //! The URI without its password, as messages name it.
  QString shown;
};

//! Whether the location names a PostgreSQL database rather than a SQLite file.
bool IsPostgresLocation(const QString& location);
//! Nothing for a URI that names no database.
std::optional<PostgresLocation> ParsePostgresLocation(const QString& location);

//! Opens the register in the database, creating its schema there when the database has no tables
//! at all. Without a password in the URI, the driver takes it from PGPASSWORD or ~/.pgpass.
//! RegisterError when the server cannot be reached or the database is another program's.
std::unique_ptr<SqlQuoteRegister> OpenPostgresRegister(const QString& location);

}  // namespace corvane
