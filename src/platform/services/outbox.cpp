/*
 * Keeps the queue as rows of a SQLite table, ordered by seq. Add appends, Next reads the head
 * without taking it off, and Remove deletes it once it is dealt with, so an item survives a failed
 * send. Each method holds mutex_ for its whole run, as the threads share one connection. Until
 * Open has succeeded, Add and Remove fail, Next is empty and Size is 0.
 */
#include "platform/services/outbox.h"

#include <algorithm>

namespace services {

engine::DependencyStatus Outbox::Open(const std::filesystem::path& path) {
  std::lock_guard lock(mutex_);
  auto status = db_.Open(path, SqliteDatabase::Mode::ReadWrite);
  if (status != engine::DependencyStatus::Available) return status;
  // AUTOINCREMENT keeps SQLite from giving out the seq of a deleted row again, so a new item sorts
  // behind the older ones.
  if (!db_.Exec("CREATE TABLE IF NOT EXISTS outbox(seq INTEGER PRIMARY KEY AUTOINCREMENT,"
                " kind TEXT NOT NULL, body TEXT NOT NULL)")) {
    return db_.lastStatus();
  }
  status = db_.UseWriteAheadLog();
  open_ = status == engine::DependencyStatus::Available;
  return status;
}

std::string Outbox::lastError() {
  std::lock_guard lock(mutex_);
  return db_.lastError();
}

Outbox::Added Outbox::Add(const std::vector<std::pair<Kind, std::string>>& items) {
  std::lock_guard lock(mutex_);
  Added added;
  // IMMEDIATE takes the write lock at the start, so a busy file is refused here, before anything
  // is inserted.
  if (!open_ || !db_.Exec("BEGIN IMMEDIATE")) return added;
  bool ok = true;
  {
    Statement insert(db_, "INSERT INTO outbox(kind, body) VALUES(?1, ?2)");
    for (const auto& [kind, body] : items) {
      ok = ok && insert.Bind(1, ToString(kind)).Bind(2, body).Run();
      insert.Reset();
    }
    Statement count(db_, "SELECT count(*) FROM outbox WHERE kind = 'event'");
    ok = ok && count.Step();
    const std::int64_t events = ok ? count.Int(0) : 0;
    if (ok && events > static_cast<std::int64_t>(maxEvents_)) {
      // Only events are bounded; scores and feedback are neither counted nor dropped. With a bound
      // of 1000, 998 events waiting and 5 added, over is 3 and the three lowest seq go.
      const std::int64_t over = events - static_cast<std::int64_t>(maxEvents_);
      Statement drop(db_,
                     "DELETE FROM outbox WHERE seq IN (SELECT seq FROM outbox WHERE kind = 'event'"
                     " ORDER BY seq LIMIT ?1)");
      ok = drop.Bind(1, over).Run();
      added.droppedEvents = static_cast<std::size_t>(over);
    }
  }
  if (!ok || !db_.Exec("COMMIT")) {
    db_.Exec("ROLLBACK");
    // A fresh Added, because the rollback also brings back the events counted as dropped.
    return {};
  }
  added.ok = true;
  return added;
}

std::vector<Outbox::Item> Outbox::Next(std::size_t maxEvents) {
  std::lock_guard lock(mutex_);
  std::vector<Item> out;
  if (!open_) return out;
  Statement s(db_, "SELECT seq, kind, body FROM outbox ORDER BY seq LIMIT ?1");
  s.Bind(1, static_cast<std::int64_t>(std::max<std::size_t>(maxEvents, 1)));
  while (s.Step()) {
    const auto kind = OutboxKindFrom(s.Text(1));
    if (!kind) continue;  // no row of this game's
    Item item{s.Int(0), *kind, s.Text(2)};
    // Event, event, score, event goes out as three requests: two events, the score, the last
    // event. Events do not overtake the score between them.
    if (!out.empty() && (item.kind != Kind::Event || out.front().kind != Kind::Event)) break;
    out.push_back(std::move(item));
    if (out.front().kind != Kind::Event) break;
  }
  return out;
}

bool Outbox::Remove(const std::vector<Item>& items) {
  std::lock_guard lock(mutex_);
  if (!open_ || !db_.Exec("BEGIN IMMEDIATE")) return false;
  Statement drop(db_, "DELETE FROM outbox WHERE seq = ?1");
  bool ok = true;
  for (const Item& item : items) {
    ok = ok && drop.Bind(1, item.seq).Run();
    drop.Reset();
  }
  // After one failed delete the rest are skipped and the rollback keeps the whole batch.
  if (!ok || !db_.Exec("COMMIT")) {
    db_.Exec("ROLLBACK");
    return false;
  }
  return true;
}

std::size_t Outbox::Size() {
  std::lock_guard lock(mutex_);
  if (!open_) return 0;
  Statement s(db_, "SELECT count(*) FROM outbox");
  return s.Step() ? static_cast<std::size_t>(s.Int(0)) : 0;
}

}  // namespace services
