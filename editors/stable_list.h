#pragma once
// A list of records kept where a reference to one stays valid while the list
// grows or loses other records: characters and domain picks hold on to deities
// and domains, and may keep a weak reference that notices a removal. Copies of
// the list are deep.
#include <cstddef>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/case_fold.h"

template <class T>
class RGStableList {
  using Storage = std::vector<std::shared_ptr<T>>;

 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    iterator() = default;
    explicit iterator(typename Storage::const_iterator at) : at_(at) {}
    T& operator*() const { return **at_; }
    T* operator->() const { return at_->get(); }
    iterator& operator++() {
      ++at_;
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++at_;
      return before;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }

   private:
    typename Storage::const_iterator at_;
  };

  RGStableList() = default;
  RGStableList(const RGStableList& other) { CopyFrom(other); }
  RGStableList& operator=(const RGStableList& other) {
    if (this != &other) {
      items_.clear();
      CopyFrom(other);
    }
    return *this;
  }
  RGStableList(RGStableList&&) noexcept = default;
  RGStableList& operator=(RGStableList&&) noexcept = default;

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  // Null outside the list.
  T* At(int position) const { return InList(position) ? items_[static_cast<std::size_t>(position)].get() : nullptr; }
  std::shared_ptr<T> Share(int position) const {
    return InList(position) ? items_[static_cast<std::size_t>(position)] : nullptr;
  }
  // The shared element that is this very record; null when it is not in the list.
  std::shared_ptr<T> Share(const T* record) const {
    for (const auto& item : items_)
      if (item.get() == record) return item;
    return nullptr;
  }
  // Position of that very record; -1 when it is not in the list.
  int IndexOf(const T* record) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i].get() == record) return static_cast<int>(i);
    return -1;
  }
  // The first record whose Name equals `name` without regard to case; null for an empty name.
  T* Find(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (const auto& item : items_)
      if (platform::EqualsNoCase(item->Name, name)) return item.get();
    return nullptr;
  }
  std::shared_ptr<T> ShareByName(std::string_view name) const { return Share(Find(name)); }
  // Appends the record; returns the one stored.
  T& Add(T record) {
    items_.push_back(std::make_shared<T>(std::move(record)));
    return *items_.back();
  }
  void RemoveAt(int position) {
    if (InList(position)) items_.erase(items_.begin() + position);
  }
  void Clear() { items_.clear(); }

  T& operator[](std::size_t i) const { return *items_[i]; }
  iterator begin() const { return iterator(items_.cbegin()); }
  iterator end() const { return iterator(items_.cend()); }

 private:
  bool InList(int position) const { return position >= 0 && position < Count(); }
  void CopyFrom(const RGStableList& other) {
    items_.reserve(other.items_.size());
    for (const auto& item : other.items_) items_.push_back(std::make_shared<T>(*item));
  }

  Storage items_;
};
