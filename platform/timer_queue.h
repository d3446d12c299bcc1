// The engine's armed timers, earliest first: one first-in first-out queue per delay.
//
// A timer is armed with a due time, its first-arming number (ties go to the lower one) and the
// delay it was armed with. Timers armed with the same delay are mostly armed in the order they
// fall due (the clock never goes back, so clock + d grows with the clock), so each delay keeps
// its own queue, sorted by (due, number): an arming that would break that order (a repeating
// timer due again one interval after a run that was late, a tie with a lower number) is moved
// back into place, which is rare. The earliest timer is the earliest among the queues' heads,
// kept in a small heap of queues.
//
// Disarming (and re-arming) leaves the old entry where it is, marked stale by its ticket; the
// stale entries are skipped when they reach a head, and a queue is compacted when they are the
// most of it. Queues keep their storage, and an emptied queue stays open for its delay until
// many emptied ones have piled up, so an ordinary frame allocates nothing.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform::detail {

class TimerQueue {
 public:
  static constexpr std::uint32_t kNone = 0xffffffffu;

  struct Entry {
    double due;
    std::uint64_t seq;
    std::uint32_t timer;
    std::uint32_t ticket;
  };

  // Arms `timer` (disarming it first if it is armed). `hint` is the queue this caller last used
  // for `delay`; it is tried first and updated, so a timer re-armed with its own interval finds
  // its queue without a look-up.
  void arm(std::uint32_t timer, double due, std::uint64_t seq, double delay, std::uint32_t& hint) {
    if (timer >= marks_.size()) marks_.resize(timer + 1);
    disarm(timer);
    const std::uint32_t q = queue_for(delay, hint);
    Mark& mark = marks_[timer];
    mark.queue = q;
    push(q, due, seq, timer, mark.ticket);
  }

  void disarm(std::uint32_t timer) {
    if (timer >= marks_.size()) return;
    Mark& mark = marks_[timer];
    if (mark.queue == kNone) return;
    const std::uint32_t q = mark.queue;
    mark.queue = kNone;
    ++mark.ticket;
    Queue& queue = queues_[q];
    ++queue.stale;
    const std::size_t held = queue.entries.size() - queue.head;
    if (queue.stale >= kCompactAt && 2 * queue.stale > held) compact(q);
  }

  bool armed(std::uint32_t timer) const { return timer < marks_.size() && marks_[timer].queue != kNone; }

  // The earliest armed timer, or none.
  const Entry* earliest() {
    while (!heads_.empty()) {
      const std::uint32_t q = heads_.front().queue;
      Queue& queue = queues_[q];
      const Entry& e = queue.entries[queue.head];
      if (live(e)) return &e;
      --queue.stale;
      advance(q);
    }
    return nullptr;
  }

  // Takes the earliest timer out (after `earliest` gave it); the timer is no longer armed.
  void pop_earliest() {
    const std::uint32_t q = heads_.front().queue;
    Queue& queue = queues_[q];
    marks_[queue.entries[queue.head].timer].queue = kNone;
    advance(q);
  }

  void clear() {
    queues_.clear();
    by_delay_.clear();
    free_.clear();
    heads_.clear();
    marks_.clear();
    idle_ = 0;
  }

 private:
  // How many emptied queues stay open for their delays before they are closed.
  static constexpr std::uint32_t kIdleKept = 64;
  static constexpr std::uint32_t kCompactAt = 16;
  static constexpr std::uint64_t kClosed = ~std::uint64_t{0};  // no delay has these bits

  struct Mark {
    std::uint32_t queue = kNone;  // where its live entry is, while armed
    std::uint32_t ticket = 0;     // counts disarmings: an entry with an older ticket is stale
  };
  struct Queue {
    std::vector<Entry> entries;  // from `head` on, sorted by (due, seq)
    std::size_t head = 0;
    std::uint32_t stale = 0;  // stale entries from `head` on
    std::uint32_t at = kNone;  // its place in `heads_`, while it has entries
    std::uint64_t delay = kClosed;
  };
  struct Head {
    double due;
    std::uint64_t seq;
    std::uint32_t queue;
  };

  static bool before(double due, std::uint64_t seq, double other_due, std::uint64_t other_seq) {
    return due < other_due || (due == other_due && seq < other_seq);
  }
  static bool before(const Entry& a, const Entry& b) { return before(a.due, a.seq, b.due, b.seq); }
  static bool before(const Head& a, const Head& b) { return before(a.due, a.seq, b.due, b.seq); }

  bool live(const Entry& e) const { return marks_[e.timer].ticket == e.ticket && marks_[e.timer].queue != kNone; }

  std::uint32_t queue_for(double delay, std::uint32_t& hint) {
    const auto bits = std::bit_cast<std::uint64_t>(delay);
    if (hint < queues_.size() && queues_[hint].delay == bits) return hint;
    if (auto it = by_delay_.find(bits); it != by_delay_.end()) return hint = it->second;
    if (idle_ >= kIdleKept) close_idle();
    std::uint32_t q;
    if (free_.empty()) {
      q = static_cast<std::uint32_t>(queues_.size());
      queues_.emplace_back();
    } else {
      q = free_.back();
      free_.pop_back();
    }
    queues_[q].delay = bits;
    by_delay_.emplace(bits, q);
    ++idle_;  // open and empty until the entry it is opened for arrives
    return hint = q;
  }

  // Closes every open queue that has no entries; their storage stays for the next delays.
  void close_idle() {
    for (std::uint32_t q = 0; q < queues_.size(); ++q) {
      Queue& queue = queues_[q];
      if (queue.delay == kClosed || queue.at != kNone) continue;
      by_delay_.erase(queue.delay);
      queue.delay = kClosed;
      free_.push_back(q);
    }
    idle_ = 0;
  }

  // Records are written field by field, never built on the stack and copied whole: a copy that
  // reads back at once what was just written in parts waits for the writes.
  void push(std::uint32_t q, double due, std::uint64_t seq, std::uint32_t timer, std::uint32_t ticket) {
    Queue& queue = queues_[q];
    std::vector<Entry>& v = queue.entries;
    const std::size_t n = v.size();
    if (n == queue.head) {
      set(v.emplace_back(), due, seq, timer, ticket);
      --idle_;
      queue.at = static_cast<std::uint32_t>(heads_.size());
      heads_.emplace_back();
      heap_up(queue.at, due, seq, q);
      return;
    }
    if (before(v[n - 1].due, v[n - 1].seq, due, seq)) {
      set(v.emplace_back(), due, seq, timer, ticket);
      return;
    }
    // Out of order: it moves back into place.
    v.push_back(v[n - 1]);
    std::size_t at = n - 1;
    while (at > queue.head && before(due, seq, v[at - 1].due, v[at - 1].seq)) {
      v[at] = v[at - 1];
      --at;
    }
    set(v[at], due, seq, timer, ticket);
    if (at == queue.head) heap_up(queue.at, due, seq, q);
  }

  static void set(Entry& e, double due, std::uint64_t seq, std::uint32_t timer, std::uint32_t ticket) {
    e.due = due;
    e.seq = seq;
    e.timer = timer;
    e.ticket = ticket;
  }

  // Drops the head entry of queue `q` and puts the queue in its new place among the heads.
  void advance(std::uint32_t q) {
    Queue& queue = queues_[q];
    ++queue.head;
    const std::size_t held = queue.entries.size() - queue.head;
    if (held == 0) {
      queue.entries.clear();
      queue.head = 0;
    } else if (queue.head >= held) {
      queue.entries.erase(queue.entries.begin(), queue.entries.begin() + static_cast<std::ptrdiff_t>(queue.head));
      queue.head = 0;
    }
    head_moved(q);
  }

  // Removes the stale entries of queue `q`.
  void compact(std::uint32_t q) {
    Queue& queue = queues_[q];
    std::vector<Entry>& v = queue.entries;
    const auto kept = std::remove_if(v.begin() + static_cast<std::ptrdiff_t>(queue.head), v.end(),
                                     [this](const Entry& e) { return !live(e); });
    v.erase(kept, v.end());
    v.erase(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(queue.head));
    queue.head = 0;
    queue.stale = 0;
    head_moved(q);
  }

  // The head of queue `q` is later than it was, or the queue is empty.
  void head_moved(std::uint32_t q) {
    Queue& queue = queues_[q];
    const std::uint32_t at = queue.at;
    if (queue.head == queue.entries.size()) {
      queue.at = kNone;
      ++idle_;
      const Head last = heads_.back();
      heads_.pop_back();
      if (at == heads_.size()) return;
      if (at > 0 && before(last, heads_[(at - 1) / 2])) {
        heap_up(at, last.due, last.seq, last.queue);
      } else {
        heap_down(at, last.due, last.seq, last.queue);
      }
      return;
    }
    const Entry& e = queue.entries[queue.head];
    heap_down(at, e.due, e.seq, q);
  }

  // Puts queue `q`, whose head is (due, seq), in the heap, moving it up or down from the place
  // `at`, whose old content is gone.
  void heap_up(std::size_t at, double due, std::uint64_t seq, std::uint32_t q) {
    while (at > 0) {
      const std::size_t up = (at - 1) / 2;
      if (!before(due, seq, heads_[up].due, heads_[up].seq)) break;
      place(at, heads_[up]);
      at = up;
    }
    place(at, due, seq, q);
  }

  void heap_down(std::size_t at, double due, std::uint64_t seq, std::uint32_t q) {
    const std::size_t n = heads_.size();
    for (;;) {
      std::size_t least = 2 * at + 1;
      if (least >= n) break;
      if (least + 1 < n && before(heads_[least + 1], heads_[least])) ++least;
      if (!before(heads_[least].due, heads_[least].seq, due, seq)) break;
      place(at, heads_[least]);
      at = least;
    }
    place(at, due, seq, q);
  }

  void place(std::size_t at, const Head& h) { place(at, h.due, h.seq, h.queue); }
  void place(std::size_t at, double due, std::uint64_t seq, std::uint32_t q) {
    Head& h = heads_[at];
    h.due = due;
    h.seq = seq;
    h.queue = q;
    queues_[q].at = static_cast<std::uint32_t>(at);
  }

  std::vector<Queue> queues_;
  std::unordered_map<std::uint64_t, std::uint32_t> by_delay_;  // open queues by their delay's bits
  std::vector<std::uint32_t> free_;                            // closed queues
  std::vector<Head> heads_;  // a binary heap of the queues that have entries, by their heads
  std::vector<Mark> marks_;  // by timer slot
  std::uint32_t idle_ = 0;   // open queues without entries
};

}  // namespace platform::detail
