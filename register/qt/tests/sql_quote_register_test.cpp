// The register in a SQLite file: numbers that never repeat across runs, processes or a program
// killed in the middle of a save; the upgrade from schema 1; files it must not touch or write.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "quotation/quote_status.h"
#include "register/qt/open_register.h"
#include "register/qt/postgres_register.h"
#include "register/qt/sqlite_register.h"
#include "register/qt/tests/postgres_test_database.h"
#include "register/qt/tests/register_test_support.h"

namespace corvane {
namespace {

class SqlRegisterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
  QString Path() const { return folder_.filePath(QStringLiteral("quotes.sqlite")); }

  //! Runs the writer to its end and returns the numbers it printed.
  std::vector<std::string> Write(int count) const {
    QProcess writer;
    writer.start(QStringLiteral(REGISTER_WRITER),
                 {Path(), QString::number(count), QStringLiteral("5")});
    EXPECT_TRUE(writer.waitForFinished(60000));
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    return Numbers(writer.readAllStandardOutput());
  }
  static std::vector<std::string> Numbers(const QByteArray& output) {
    std::vector<std::string> numbers;
    for (const QByteArray& line : output.split('\n')) {
      if (!line.isEmpty()) numbers.push_back(line.toStdString());
    }
    return numbers;
  }
  static std::vector<std::string> Listed(QuoteRegister& kept) {
    std::vector<std::string> numbers;
    for (const RegisterEntry& entry : kept.Entries({})) numbers.push_back(entry.number);
    return numbers;
  }

  QTemporaryDir folder_;
};

TEST_F(SqlRegisterTest, NumbersKeepIncreasingAcrossRuns) {
  const std::vector<std::string> first = Write(2);
  const std::vector<std::string> second = Write(2);
  EXPECT_EQ(first, (std::vector<std::string>{"Q-2026-0001", "Q-2026-0002"}));
  EXPECT_EQ(second, (std::vector<std::string>{"Q-2026-0003", "Q-2026-0004"}));
  auto kept = OpenSqliteRegister(Path());
  EXPECT_EQ(Listed(*kept),
            (std::vector<std::string>{"Q-2026-0004", "Q-2026-0003", "Q-2026-0002", "Q-2026-0001"}));
}

// A save is one transaction: a program killed in the middle of one leaves every quote it
// reported whole, and the next number is beyond all of them.
TEST_F(SqlRegisterTest, AProgramKilledDuringASaveLosesNoNumberAndRepeatsNone) {
  QProcess writer;
  writer.start(QStringLiteral(REGISTER_WRITER),
               {Path(), QStringLiteral("0"), QStringLiteral("200")});
  QByteArray output;
  while (Numbers(output).size() < 5 && writer.waitForReadyRead(30000)) {
    output += writer.readAllStandardOutput();
  }
  writer.kill();
  ASSERT_TRUE(writer.waitForFinished(10000));
  output += writer.readAllStandardOutput();
  const std::vector<std::string> reported = Numbers(output);
  ASSERT_GE(reported.size(), 5u);

  auto kept = OpenSqliteRegister(Path());
  const std::vector<std::string> listed = Listed(*kept);
  const std::set<std::string> unique(listed.begin(), listed.end());
  EXPECT_EQ(unique.size(), listed.size());
  for (const std::string& number : reported) {
    EXPECT_EQ(unique.count(number), 1u) << number;
    EXPECT_EQ(kept->Find(number).lines.size(), 200u) << number;
  }
  const std::string next = kept->Keep(TestQuotation(1)).number;
  for (const std::string& number : listed) EXPECT_LT(number, next);
}

TEST_F(SqlRegisterTest, AFileThatIsNoRegisterIsLeftUntouched) {
  QByteArray random(4096, '\0');
  QRandomGenerator generator(21);
  for (char& byte : random) byte = static_cast<char>(generator.bounded(256));
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"random bytes", random},
      {"another program's database", QByteArray()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(folder_.path()).removeRecursively();
    QDir().mkpath(folder_.path());
    QByteArray bytes = c.bytes;
    if (bytes.isEmpty()) {  // a database of someone else's, with a table of its own
      OpenSqliteRegister(Path());
      // Unmark it as a register: it is now a database this program did not make.
      QFile file(Path());
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      bytes = file.readAll();
      bytes.replace(68, 4, QByteArray(4, '\0'));  // application_id in the header
      file.seek(0);
      file.write(bytes);
      file.close();
    } else {
      QFile file(Path());
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    try {
      OpenSqliteRegister(Path());
      ADD_FAILURE() << "opened";
    } catch (const RegisterError& error) {
      EXPECT_NE(std::string(error.what()).find("quotes.sqlite"), std::string::npos) << error.what();
    }
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("quotes.sqlite")});
  }
}

// Another program holding the register locked for longer than the register waits: the save is
// refused, says why, and takes no number.
TEST_F(SqlRegisterTest, ALockedRegisterRefusesTheSaveAndTakesNoNumber) {
  auto kept = OpenSqliteRegister(Path());
  {
    QSqlDatabase other =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(Path());
    ASSERT_TRUE(other.open());
    QSqlQuery lock(other);
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    try {
      kept->Keep(TestQuotation(1));
      ADD_FAILURE() << "kept while locked";
    } catch (const RegisterError& error) {
      EXPECT_NE(std::string(error.what()).find("locked"), std::string::npos) << error.what();
    }
    ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
    other.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("other"));
  EXPECT_EQ(kept->Keep(TestQuotation(1)).number, "Q-2026-0001");
}

TEST_F(SqlRegisterTest, AFolderThatCannotBeMadeIsReported) {
  QFile blocker(folder_.filePath(QStringLiteral("data")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_THROW(OpenSqliteRegister(folder_.filePath(QStringLiteral("data/Corvane/quotes.sqlite"))),
               RegisterError);
}

// Four processes keeping 250 quotes each at once: 1,000 numbers, none given twice, none lost.
void FourWritersAtOnce(const QString& location,
                       const std::function<std::unique_ptr<QuoteRegister>()>& open) {
  std::vector<std::unique_ptr<QProcess>> writers;
  for (int i = 0; i < 4; ++i) {
    writers.push_back(std::make_unique<QProcess>());
    writers.back()->start(QStringLiteral(REGISTER_WRITER),
                          {location, QStringLiteral("250"), QStringLiteral("3")});
  }
  std::set<std::string> reported;
  for (auto& writer : writers) {
    ASSERT_TRUE(writer->waitForFinished(300000));
    EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    for (const QByteArray& line : writer->readAllStandardOutput().split('\n')) {
      if (!line.isEmpty()) reported.insert(line.toStdString());
    }
  }
  EXPECT_EQ(reported.size(), 1000u);
  auto kept = open();
  std::set<std::string> listed;
  for (const RegisterEntry& entry : kept->Entries({})) listed.insert(entry.number);
  EXPECT_EQ(listed, reported);
}

TEST_F(SqlRegisterTest, FourProcessesAtOnceGiveEveryNumberOnce) {
  OpenSqliteRegister(Path());
  FourWritersAtOnce(Path(), [&] { return OpenSqliteRegister(Path()); });
}

TEST(PostgresRegister, FourProcessesAtOnceGiveEveryNumberOnce) {
  const QString test = qEnvironmentVariable("CORVANE_TEST_POSTGRES");
  if (test.isEmpty()) GTEST_SKIP() << "no PostgreSQL server (run under scripts/with-postgres)";
  const QString server = FreshPostgresDatabase(test, QStringLiteral("corvane_four_writers"));
  OpenRegister(server);  // the schema, made once before the writers race
  FourWritersAtOnce(server, [&] { return OpenRegister(server); });
}

TEST(PostgresRegister, ReadsTheLocationAndNeverShowsThePassword) {
  const auto parsed = ParsePostgresLocation(
      QStringLiteral("postgresql://anna:s3cr%40t@db.example:5433/quotes?sslmode=require"));
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->user, QStringLiteral("anna"));
  EXPECT_EQ(parsed->password, QStringLiteral("s3cr@t"));
  EXPECT_EQ(parsed->host, QStringLiteral("db.example"));
  EXPECT_EQ(parsed->port, 5433);
  EXPECT_EQ(parsed->database, QStringLiteral("quotes"));
  EXPECT_EQ(parsed->options, QStringLiteral("sslmode=require"));
  EXPECT_FALSE(parsed->shown.contains(QStringLiteral("s3cr")));
  const auto socket =
      ParsePostgresLocation(QStringLiteral("postgresql:///quotes?host=/run/postgresql"));
  ASSERT_TRUE(socket);
  EXPECT_EQ(socket->host, QStringLiteral("/run/postgresql"));
  EXPECT_EQ(socket->database, QStringLiteral("quotes"));
  EXPECT_FALSE(ParsePostgresLocation(QStringLiteral("postgresql://host/")));
  for (const char* location : {"postgresql://anna:hunter22@/nodb?host=/nonexistent",
                               "postgresql:///nodb?host=/nonexistent&password=hunter22"}) {
    try {
      OpenRegister(QString::fromLatin1(location));
      ADD_FAILURE() << "opened " << location;
    } catch (const RegisterError& error) {
      EXPECT_EQ(std::string(error.what()).find("hunter22"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("nodb"), std::string::npos) << error.what();
    }
  }
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs SQL on the file as another program would, outside the register.
void Raw(const QString& path, const QStringList& statements) {
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    for (const QString& statement : statements) {
      QSqlQuery query(db);
      EXPECT_TRUE(query.exec(statement)) << statement.toStdString();
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

const QString kFixture = QStringLiteral(REGISTER_FIXTURES "/quotes-v1.sqlite");

TEST_F(SqlRegisterTest, ARegisterOfSchemaOneIsUpgradedWithEveryQuoteIntactAndACopyKept) {
  ASSERT_TRUE(QFile::copy(kFixture, Path()));
  auto kept = OpenSqliteRegister(Path());
  EXPECT_EQ(Bytes(folder_.filePath(QStringLiteral("quotes.v1.sqlite"))), Bytes(kFixture));
  const std::vector<RegisterEntry> entries = kept->Entries({});
  ASSERT_EQ(entries.size(), 6u);
  const Quotation muller = kept->Find("Q-2026-0001");
  EXPECT_EQ(muller.customer.company, "Müller GmbH");
  EXPECT_EQ(muller.reference, "PO-4711");
  EXPECT_EQ(muller.date, TestDay(2026, 1, 12));
  EXPECT_EQ(muller.status, QuoteStatus::Sent);
  EXPECT_EQ(muller.dealer.vatNumber, "4123456789");
  ASSERT_EQ(muller.lines.size(), 3u);
  for (const QuoteLine& line : muller.lines) {
    EXPECT_EQ(line.vat, VatRate{1400});
    EXPECT_EQ(line.book.effective, TestDay(2012, 5, 28));
    EXPECT_EQ(line.amounts.excludingVat + line.amounts.vat, line.amounts.includingVat);
  }
  // The support contract at 750.00 incl.: 12 x 750.00 = 9,000.00, as schema 1 kept it.
  EXPECT_EQ(muller.lines[2].basis, PriceBasis::IncludingVat);
  EXPECT_EQ(muller.lines[2].unitPrice, Money::fromTenThousandths(7500000));
  EXPECT_EQ(muller.lines[2].amounts.includingVat, Money::fromTenThousandths(90000000));
  EXPECT_EQ(muller.totals.includingVat, Money::fromTenThousandths(166722900));
  EXPECT_EQ(kept->Find("Q-2026-0005").dealer.currency, "USD");
  RegisterFilter angstrom;
  angstrom.text = "angstrom";
  EXPECT_EQ(kept->Entries(angstrom).size(), 1u);
  EXPECT_EQ(kept->Keep(TestQuotation(1)).number, "Q-2026-0007");
  kept.reset();
  kept = OpenSqliteRegister(Path());  // upgraded once: no second copy
  EXPECT_EQ(QDir(folder_.path()).entryList({QStringLiteral("*.v1*")}, QDir::Files).size(), 1);
}

TEST_F(SqlRegisterTest, AnUnreadableValueStopsTheUpgradeNamingTheQuote) {
  ASSERT_TRUE(QFile::copy(kFixture, Path()));
  QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
  Raw(Path(), {QStringLiteral("UPDATE quotes SET quote_date = '1 Jan' WHERE serial = 3")});
  const QByteArray before = Bytes(Path());
  try {
    OpenSqliteRegister(Path());
    ADD_FAILURE() << "upgraded";
  } catch (const RegisterError& error) {
    EXPECT_NE(std::string(error.what()).find("Q-2026-0003"), std::string::npos) << error.what();
  }
  EXPECT_EQ(Bytes(Path()), before);
}

TEST_F(SqlRegisterTest, ANewerSchemaIsReadAndNeverWritten) {
  OpenSqliteRegister(Path())->Keep(TestQuotation(1));
  Raw(Path(), {QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"),
               QStringLiteral("PRAGMA user_version = 3")});
  const QByteArray before = Bytes(Path());
  auto kept = OpenSqliteRegister(Path());
  EXPECT_TRUE(kept->ReadOnly());
  EXPECT_EQ(kept->Entries({}).size(), 1u);
  EXPECT_THROW(kept->Keep(TestQuotation(1)), RegisterError);
  EXPECT_THROW(kept->KeepDraft(TestQuotation(1)), RegisterError);
  kept.reset();
  EXPECT_EQ(Bytes(Path()), before);
}

TEST_F(SqlRegisterTest, AnotherProgramsDatabaseIsRefusedEvenWithoutTablesAndAnEmptyFileIsTaken) {
  const struct {
    const char* name;
    QStringList statements;
  } cases[] = {
      {"no tables, a version of its own", {QStringLiteral("PRAGMA user_version = 7")}},
      {"no tables, an id of its own", {QStringLiteral("PRAGMA application_id = 42")}},
      {"this program's id, no version", {QStringLiteral("PRAGMA application_id = 1131377270")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(Path());
    Raw(Path(), c.statements);
    const QByteArray before = Bytes(Path());
    ASSERT_FALSE(before.isEmpty());
    EXPECT_THROW(OpenSqliteRegister(Path()), RegisterError);
    EXPECT_EQ(Bytes(Path()), before);
  }
  QFile::remove(Path());
  QFile empty(Path());
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  EXPECT_EQ(OpenSqliteRegister(Path())->Keep(TestQuotation(1)).number, "Q-2026-0001");
}

// A register damaged in its middle pages, its header intact: found on opening, never written.
TEST_F(SqlRegisterTest, ADamagedRegisterIsFoundAndNeverWrittenTo) {
  {
    auto kept = OpenSqliteRegister(Path());
    std::vector<Quotation> many(60, TestQuotation(20));
    kept->Import(many);
  }
  Raw(Path(), {QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"),
               QStringLiteral("PRAGMA journal_mode = DELETE")});
  QByteArray bytes = Bytes(Path());
  ASSERT_GT(bytes.size(), 40 * 4096);
  for (int i = 0; i < 4096; ++i) bytes[20 * 4096 + i] = static_cast<char>(i * 7);
  {
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  try {
    auto kept = OpenSqliteRegister(Path());
    try {
      kept->Keep(TestQuotation(1));
      ADD_FAILURE() << "kept in a damaged register";
    } catch (const RegisterError& error) {
      EXPECT_NE(std::string(error.what()).find("damaged"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(kept->ReadOnly());
  } catch (const RegisterError&) {
    // refused outright: also never written
  }
  EXPECT_EQ(Bytes(Path()), bytes);
}

// Four programs opening a register of schema 1 at once: one upgrades it, the others wait and
// use it; one copy is kept and no quote is lost.
TEST_F(SqlRegisterTest, FourProgramsOpeningARegisterOfSchemaOneAtOnceUpgradeItOnce) {
  ASSERT_TRUE(QFile::copy(kFixture, Path()));
  QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
  std::vector<std::unique_ptr<QProcess>> writers;
  for (int i = 0; i < 4; ++i) {
    writers.push_back(std::make_unique<QProcess>());
    writers.back()->start(QStringLiteral(REGISTER_WRITER),
                          {Path(), QStringLiteral("5"), QStringLiteral("2")});
  }
  for (auto& writer : writers) {
    ASSERT_TRUE(writer->waitForFinished(120000));
    EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
  }
  EXPECT_EQ(OpenSqliteRegister(Path())->Entries({}).size(), 26u);
  EXPECT_EQ(QDir(folder_.path()).entryList({QStringLiteral("*.v1*")}, QDir::Files),
            QStringList{QStringLiteral("quotes.v1.sqlite")});
}

// The server ends the connection (a restart, an administrator): the next write connects again
// and keeps the quote; nothing is half written.
TEST(PostgresRegister, ConnectsAgainAfterTheServerEndedTheConnection) {
  const QString test = qEnvironmentVariable("CORVANE_TEST_POSTGRES");
  if (test.isEmpty()) GTEST_SKIP() << "no PostgreSQL server (run under scripts/with-postgres)";
  const QString server = FreshPostgresDatabase(test, QStringLiteral("corvane_reconnect"));
  auto kept = OpenRegister(server);
  const std::size_t before = kept->Entries({}).size();
  const auto where = ParsePostgresLocation(server);
  {
    QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("end"));
    admin.setDatabaseName(where->database);
    admin.setUserName(where->user);
    admin.setHostName(where->host);
    ASSERT_TRUE(admin.open());
    QSqlQuery end(admin);
    ASSERT_TRUE(end.exec(
        QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid <> "
                       "pg_backend_pid() AND datname = current_database()")));
  }
  QSqlDatabase::removeDatabase(QStringLiteral("end"));
  const Quotation numbered = kept->Keep(TestQuotation(2));
  EXPECT_EQ(kept->Find(numbered.number), numbered);
  EXPECT_EQ(kept->Entries({}).size(), before + 1);
}

}  // namespace
}  // namespace corvane
