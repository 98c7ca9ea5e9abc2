#pragma once
// A structured buffer: `count` elements of `stride` bytes each, kept in CPU memory. A GPU
// backend mirrors it and uses revision() to know when its copy is stale; whatever writes the
// bytes on the GPU's behalf calls markWritten() so readers see fresh data.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace sc {

class ComputeBuffer {
 public:
  // A negative count or a stride below 1 gives an empty buffer (and a log line).
  ComputeBuffer(int count, int stride, std::string name = {});

  int count() const { return count_; }
  int stride() const { return stride_; }
  std::size_t byteSize() const { return bytes_.size(); }
  const std::string& name() const { return name_; }

  // Writes values from element `first` on. Refused (false, a log line) when T is not `stride`
  // bytes or the values run past the end.
  template <typename T>
  bool setData(std::span<const T> values, int first = 0) {
    static_assert(std::is_trivially_copyable_v<T>, "buffer elements are copied as bytes");
    if (!fits(sizeof(T), values.size(), first, "write")) return false;
    if (!values.empty())
      std::memcpy(bytes_.data() + static_cast<std::size_t>(first) * stride_, values.data(), values.size_bytes());
    markWritten();
    return true;
  }
  template <typename T>
  bool setData(const std::vector<T>& values, int first = 0) {
    return setData(std::span<const T>(values), first);
  }

  // Reads out.size() elements from element `first` on; same refusals as setData.
  template <typename T>
  bool getData(std::span<T> out, int first = 0) const {
    static_assert(std::is_trivially_copyable_v<T>, "buffer elements are copied as bytes");
    if (!fits(sizeof(T), out.size(), first, "read")) return false;
    if (!out.empty())
      std::memcpy(out.data(), bytes_.data() + static_cast<std::size_t>(first) * stride_, out.size_bytes());
    return true;
  }
  template <typename T>
  std::vector<T> data() const {
    std::vector<T> out(static_cast<std::size_t>(count_));
    if (!getData(std::span<T>(out))) out.clear();
    return out;
  }

  std::span<std::byte> bytes() { return bytes_; }
  std::span<const std::byte> bytes() const { return bytes_; }
  std::uint64_t revision() const { return revision_; }
  void markWritten() { ++revision_; }

 private:
  bool fits(std::size_t elementSize, std::size_t elements, int first, const char* what) const;

  int count_ = 0;
  int stride_ = 0;
  std::string name_;
  std::vector<std::byte> bytes_;
  std::uint64_t revision_ = 0;
};

}  // namespace sc
