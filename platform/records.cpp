#include "platform/records.h"

#include "platform/engine.h"

namespace platform {

void Recorder::add(std::string kind, std::string name, std::vector<std::string> args) {
  const Engine& e = Engine::get();
  records_.push_back(Record{e.clock(), e.frames(), std::move(kind), std::move(name), std::move(args)});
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
