#pragma once
// A list of large rule records (feats, objects) that keeps each record at one
// address for its life. Growing the list or putting it in order moves
// pointers, not records: a record's move is dozens of members and the notes
// it holds pointing back at it, and a sorted load would move every record
// once, in random order.
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
class RecordList {
  using Slots = std::vector<std::unique_ptr<T>>;

  // Walks the slots, giving the records.
  template <bool Const>
  class Walker {
    using Slot = std::conditional_t<Const, typename Slots::const_iterator, typename Slots::iterator>;

   public:
    using iterator_category = std::random_access_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<Const, const T*, T*>;
    using reference = std::conditional_t<Const, const T&, T&>;

    Walker() = default;
    explicit Walker(Slot slot) : slot_(slot) {}
    // A list's iterator converts to its const iterator.
    template <bool OtherConst>
      requires(Const && !OtherConst)
    Walker(const Walker<OtherConst>& other) : slot_(other.Base()) {}

    reference operator*() const { return **slot_; }
    pointer operator->() const { return slot_->get(); }
    reference operator[](difference_type n) const { return *slot_[n]; }
    Walker& operator++() { ++slot_; return *this; }
    Walker operator++(int) { return Walker(slot_++); }
    Walker& operator--() { --slot_; return *this; }
    Walker operator--(int) { return Walker(slot_--); }
    Walker& operator+=(difference_type n) { slot_ += n; return *this; }
    Walker& operator-=(difference_type n) { slot_ -= n; return *this; }
    friend Walker operator+(Walker w, difference_type n) { return w += n; }
    friend Walker operator+(difference_type n, Walker w) { return w += n; }
    friend Walker operator-(Walker w, difference_type n) { return w -= n; }
    friend difference_type operator-(const Walker& a, const Walker& b) { return a.slot_ - b.slot_; }
    friend bool operator==(const Walker& a, const Walker& b) { return a.slot_ == b.slot_; }
    friend auto operator<=>(const Walker& a, const Walker& b) { return a.slot_ <=> b.slot_; }

    Slot Base() const { return slot_; }

   private:
    Slot slot_{};
  };

 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using iterator = Walker<false>;
  using const_iterator = Walker<true>;

  RecordList() = default;
  RecordList(std::initializer_list<T> records) { assign(records.begin(), records.end()); }
  RecordList(const RecordList& other) { assign(other.begin(), other.end()); }
  RecordList& operator=(const RecordList& other) {
    if (this != &other) {
      RecordList copy(other);
      swap(copy);
    }
    return *this;
  }
  RecordList(RecordList&&) noexcept = default;
  RecordList& operator=(RecordList&&) noexcept = default;
  RecordList& operator=(std::initializer_list<T> records) {
    RecordList copy(records);
    swap(copy);
    return *this;
  }
  ~RecordList() = default;

  std::size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }
  std::size_t capacity() const { return slots_.capacity(); }
  void reserve(std::size_t n) { slots_.reserve(n); }
  // Drops the records past `n`, or appends default records up to it.
  void resize(std::size_t n) {
    if (n < slots_.size()) slots_.resize(n);
    while (slots_.size() < n) slots_.push_back(std::make_unique<T>());
  }
  void clear() { slots_.clear(); }
  void swap(RecordList& other) noexcept { slots_.swap(other.slots_); }

  T& operator[](std::size_t i) { return *slots_[i]; }
  const T& operator[](std::size_t i) const { return *slots_[i]; }
  T& front() { return *slots_.front(); }
  const T& front() const { return *slots_.front(); }
  T& back() { return *slots_.back(); }
  const T& back() const { return *slots_.back(); }

  iterator begin() { return iterator(slots_.begin()); }
  iterator end() { return iterator(slots_.end()); }
  const_iterator begin() const { return const_iterator(slots_.begin()); }
  const_iterator end() const { return const_iterator(slots_.end()); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    return *slots_.emplace_back(std::make_unique<T>(std::forward<Args>(args)...));
  }
  void push_back(const T& record) { emplace_back(record); }
  void push_back(T&& record) { emplace_back(std::move(record)); }
  void pop_back() { slots_.pop_back(); }
  iterator insert(const_iterator at, T record) {
    return iterator(slots_.insert(at.Base(), std::make_unique<T>(std::move(record))));
  }
  iterator erase(const_iterator at) { return iterator(slots_.erase(at.Base())); }
  iterator erase(const_iterator first, const_iterator last) { return iterator(slots_.erase(first.Base(), last.Base())); }
  template <class Input>
  void assign(Input first, Input last) {
    Slots records;
    for (; first != last; ++first) records.push_back(std::make_unique<T>(*first));
    slots_.swap(records);
  }
  void assign(std::size_t count, const T& record) {
    Slots records;
    for (std::size_t i = 0; i < count; ++i) records.push_back(std::make_unique<T>(record));
    slots_.swap(records);
  }

  // The position of the record held at that address; -1 for any other address.
  std::ptrdiff_t IndexOf(const T* record) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].get() == record) return static_cast<std::ptrdiff_t>(i);
    return -1;
  }

  // Puts the records in the order given: order[i] is the position, before the
  // call, of the record to stand at i; a permutation of the positions.
  void Reorder(const std::vector<std::size_t>& order) {
    Slots records;
    records.reserve(slots_.size());
    for (std::size_t from : order) records.push_back(std::move(slots_[from]));
    slots_.swap(records);
  }

 private:
  Slots slots_;
};
