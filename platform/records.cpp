/*
 * Appends records stamped with the engine's clock and frame count, and answers queries by scanning
 * them all and returning copies in recorded order.
 */
#include "platform/records.h"

#include "platform/engine.h"

namespace platform {

void RecordList::push(Record r) {
  // Holds when the last chunk is full and also when there are no chunks yet: at size 128 a second
  // chunk is added.
  if (size_ == chunks_.size() * kChunk) chunks_.push_back(std::make_unique<Record[]>(kChunk));
  chunks_[size_ / kChunk][size_ % kChunk] = std::move(r);
  ++size_;
}

void RecordList::clear() {
  chunks_.clear();
  size_ = 0;
}

void Recorder::add(std::string kind, std::string name, std::vector<std::string> args) {
  const Engine& e = Engine::get();
  records_.push(Record{e.clock(), e.frames(), std::move(kind), std::move(name), std::move(args)});
}

std::vector<Record> Recorder::of_kind(const std::string& kind) const {
  std::vector<Record> out;
  for (const auto& r : records_)
    if (r.kind == kind) out.push_back(r);
  return out;
}

std::vector<Record> Recorder::find(const std::string& kind, const std::string& name) const {
  std::vector<Record> out;
  for (const auto& r : records_)
    if (r.kind == kind && r.name == name) out.push_back(r);
  return out;
}

}  // namespace platform
