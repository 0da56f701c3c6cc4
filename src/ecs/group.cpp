/*
 * Derives a group's quick membership test from its matcher and manages who hears of its changes.
 * Plain observers, collectors and indexes share one list and are told in its order; the handlers
 * at the end notify only when AddSilently or RemoveSilently reports a real change. An observer may
 * alter the list while it is told, so additions and removals look at telling_ first: at zero the
 * list is compacted, otherwise entries keep their places and outgrown storage stays alive. Indexes
 * are numbered by their place in filers_, and their list entries carry the same number.
 */
#include "ecs/group.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>

#include "ecs/group_upkeep.h"
#include "ecs/grow_keeping_old.h"

namespace ecs {

namespace {

// Takes the place of an observer removed while the list was walked, until it can go.
GroupObserver silenced;

// Counts a plain observer's telling, also when it throws.
class Telling {
 public:
  // A count rather than a flag, because an observer may cause a change that tells observers again;
  // the inner telling must not end the outer one.
  explicit Telling(std::uint32_t& depth) : depth_(depth) { ++depth_; }
  ~Telling() { --depth_; }
  Telling(const Telling&) = delete;
  Telling& operator=(const Telling&) = delete;

 private:
  std::uint32_t& depth_;
};

}  // namespace

Group::Group(Matcher matcher) : matcher_(std::move(matcher)) {
  const std::vector<int>& indices = matcher_.indices();
  // The indices are sorted, so the last is the highest: {2, 5} gives six entries. Is() takes an
  // index beyond them as having no role.
  roles_.assign(indices.empty() ? 0 : static_cast<std::size_t>(indices.back()) + 1, 0);
  for (int i : matcher_.allOf()) roles_[static_cast<std::size_t>(i)] |= kAllOf;
  for (int i : matcher_.noneOf()) roles_[static_cast<std::size_t>(i)] |= kNoneOf;
  // A shift by 64 or more, or by a negative count, is undefined, so one index outside 0 to 63
  // sends the whole group to the matcher's own test. With no indices the masks stay zero and
  // Matches accepts whatever it is given.
  masked_ = indices.empty() || (indices.front() >= 0 && indices.back() < 64);
  if (!masked_) return;
  auto mask = [](const std::vector<int>& part) {
    std::uint64_t bits = 0;
    for (int i : part) bits |= std::uint64_t{1} << i;
    return bits;
  };
  allMask_ = mask(matcher_.allOf());
  anyMask_ = mask(matcher_.anyOf());
  noneMask_ = mask(matcher_.noneOf());
}

Entity* Group::GetSingleEntityBase() const {
  if (entities_.empty()) return nullptr;
  if (entities_.size() == 1) return entities_.front();
  std::string list;
  for (const Entity* e : entities_) list += "\n" + e->ToString();
  throw EcsError("Cannot get the single entity from " + matcher_.ToString() + "!\nGroup contains " +
                     std::to_string(entities_.size()) + " entities:" + list,
                 "Make sure a matcher will only ever match one entity.");
}

void Group::AppendObserver(const Observer& observer) {
  // Outside a telling no walk is reading the old lists or counting on the silenced entries, so
  // both can go.
  if (telling_ == 0) {
    outgrownObservers_.clear();
    std::erase_if(observers_, [](const Observer& o) { return o.observer == &silenced; });
  } else {
    // A full list of 4 is copied to storage for 8, while the old 4 stay where the walk reads them.
    // The push below then fits without moving anything, and the walk, whose end was fixed at its
    // start, does not reach the new entry.
    GrowKeepingOld(observers_, outgrownObservers_);
  }
  observers_.push_back(observer);
}

void Group::TellAdded(GroupObserver& observer, Entity& entity, int index, const void* record) {
  const Telling telling(telling_);
  observer.OnEntityAdded(*this, entity, index, record);
}

void Group::TellRemoved(GroupObserver& observer, Entity& entity, int index, const void* record) {
  const Telling telling(telling_);
  observer.OnEntityRemoved(*this, entity, index, record);
}

void Group::TellUpdated(GroupObserver& observer, Entity& entity, int index, const void* previous,
                        const void* next) {
  const Telling telling(telling_);
  observer.OnEntityUpdated(*this, entity, index, previous, next);
}

template <class Which>
void Group::DropObservers(Which which) {
  if (telling_ == 0) {
    outgrownObservers_.clear();
    std::erase_if(observers_,
                  [&](const Observer& o) { return o.observer == &silenced || which(o); });
    return;
  }
  auto silence = [&](std::vector<Observer>& list) {
    for (Observer& o : list) {
      if (which(o)) o = {&silenced, nullptr, nullptr, -1, 0, 0};
    }
  };
  silence(observers_);
  // A walk begun before the list grew still reads the old storage, so the removal has to show
  // there as well.
  for (std::vector<Observer>& list : outgrownObservers_) silence(list);
}

void Group::AddObserver(GroupObserver* observer) {
  AppendObserver({observer, nullptr, nullptr, -1, 0, 0});
}

void Group::RemoveObserver(GroupObserver* observer) {
  DropObservers([&](const Observer& o) { return o.observer == observer; });
}

void Group::AddCollector(Collector* collector, std::uint8_t wanted) {
  AppendObserver({nullptr, collector, nullptr, -1, 0, wanted});
}

void Group::AddIndex(IndexFiler* filer) {
  const std::size_t filing = filers_.size();
  // The number must fit the 16 bits of Observer::filing, so 65535 is the last one accepted. Thrown
  // before anything has changed.
  if (filing > std::numeric_limits<std::uint16_t>::max()) {
    throw EcsError("Cannot add another index to the group " + matcher_.ToString() + "!", "");
  }
  filers_.push_back(filer);
  // The first index files in members_ itself, so filing 1 uses moreFilings_[0]. Sized like
  // members_, it has a record for each current member.
  if (filing > 0) moreFilings_.emplace_back(members_.size());
  for (Entity* e : entities_) {
    File(filing, *e, filer->BucketFor(e->GetComponent(filer->componentIndex())));
  }
  AppendObserver(
      {nullptr, nullptr, filer, filer->componentIndex(), static_cast<std::uint16_t>(filing), 0});
}

// Drops the group's records of the filing but leaves the index's buckets as they are. An unknown
// filer is ignored.
void Group::RemoveIndex(IndexFiler* filer) {
  const auto found = std::find(filers_.begin(), filers_.end(), filer);
  if (found == filers_.end()) return;
  const auto filing = static_cast<std::size_t>(found - filers_.begin());
  filers_.erase(found);
  DropObservers([&](const Observer& o) { return o.filer == filer; });
  // Walks of outgrown lists file by the same numbers.
  auto renumber = [&](std::vector<Observer>& list) {
    for (Observer& o : list) {
      // With filings 0, 1 and 2, removing 1 turns 2 into 1, as the erase did in filers_.
      if (o.filer && o.filing > filing) --o.filing;
    }
  };
  renumber(observers_);
  for (std::vector<Observer>& list : outgrownObservers_) renumber(list);
  // The later filings move up one; the second's takes the place in the membership records.
  if (filing == 0 && !moreFilings_.empty()) {
    const std::vector<Member>& next = moreFilings_.front();
    for (std::size_t slot = 0; slot < members_.size(); ++slot) {
      members_[slot].bucket = slot < next.size() ? next[slot].bucket : nullptr;
      members_[slot].place = slot < next.size() ? next[slot].place : 0;
    }
    moreFilings_.erase(moreFilings_.begin());
  } else if (filing == 0) {
    // The position is kept because it is what marks the slot as a member.
    for (Member& m : members_) m = {nullptr, 0, m.position};
  } else {
    moreFilings_.erase(moreFilings_.begin() + static_cast<std::ptrdiff_t>(filing - 1));
  }
}

void Group::RemoveCollector(Collector* collector) {
  DropObservers([&](const Observer& o) { return o.collector == collector; });
}

void Group::GrowMembers(std::size_t size) {
  // New records start at position -1, so the added slots count as non-members.
  members_.resize(size);
}

// No one in the list is told, and since indexes file on being told, their buckets do not change
// either.
void Group::HandleEntitySilently(Entity& entity) {
  if (Matches(entity)) {
    AddSilently(entity);
  } else {
    RemoveSilently(entity);
  }
}

void Group::HandleEntity(Entity& entity, int index, const void* record) {
  if (Matches(entity)) {
    // AddSilently refuses a disabled entity or a present member, so handling the same entity twice
    // notifies once.
    if (AddSilently(entity)) NotifyAdded(entity, index, record);
  } else {
    RemoveEntity(entity, index, record);
  }
}

}  // namespace ecs
