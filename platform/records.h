// What the platform saw the game do, in order, with the virtual clock: scene changes, log lines,
// missing assets, and (from the services) audio and advert calls. Tests and the host read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Record {
  double clock = 0;         // the virtual clock when it happened
  std::uint64_t frame = 0;  // frames run before it
  std::string kind;         // "scene", "log", "missing_asset", "audio", "advert", ...
  std::string name;         // what: the scene, the call, the file
  std::vector<std::string> args;
};

// The records in order, kept in chunks that never move: adding one never copies the others, so a
// long session's frames do not stall on a growing list.
class RecordList {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Record& operator[](std::size_t i) const { return chunks_[i / kChunk][i % kChunk]; }
  const Record& front() const { return (*this)[0]; }
  const Record& back() const { return (*this)[size_ - 1]; }

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Record;
    using difference_type = std::ptrdiff_t;
    using pointer = const Record*;
    using reference = const Record&;
    const_iterator() = default;
    const_iterator(const RecordList* list, std::size_t at) : list_(list), at_(at) {}
    reference operator*() const { return (*list_)[at_]; }
    pointer operator->() const { return &(*list_)[at_]; }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator was = *this;
      ++at_;
      return was;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }

   private:
    const RecordList* list_ = nullptr;
    std::size_t at_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

 private:
  friend class Recorder;
  static constexpr std::size_t kChunk = 128;
  void push(Record r);
  void clear();
  std::vector<std::unique_ptr<Record[]>> chunks_;
  std::size_t size_ = 0;
};

class Recorder {
 public:
  void add(std::string kind, std::string name, std::vector<std::string> args = {});
  const RecordList& all() const { return records_; }
  std::vector<Record> of_kind(const std::string& kind) const;
  // Records of a kind with a given name.
  std::vector<Record> find(const std::string& kind, const std::string& name) const;
  void clear() { records_.clear(); }

 private:
  RecordList records_;
};

}  // namespace platform
