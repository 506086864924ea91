#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace zor::core {

template <class Signature, std::size_t Capacity = 64>
class InlineFunction;

// A move-only callable that keeps callables of up to Capacity bytes inside itself, so making
// one allocates nothing for the usual captures (a few pointers, a shared_ptr, a float). Larger
// callables go to the heap. Used where callables are made every frame (timers).
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
 public:
  InlineFunction() noexcept = default;
  InlineFunction(std::nullptr_t) noexcept {}  // NOLINT: as empty as a null std::function

  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, InlineFunction> &&
           std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
      InlineFunction(F&& callable) {  // NOLINT: converts like std::function
    using Stored = std::decay_t<F>;
    if constexpr (std::is_constructible_v<bool, const Stored&>) {
      if (!static_cast<bool>(callable)) {
        return;  // a null function pointer or an empty std::function
      }
    }
    if constexpr (kFitsInside<Stored>) {
      ::new (static_cast<void*>(_storage)) Stored(std::forward<F>(callable));
      _ops = &kInsideOps<Stored>;
    } else {
      *reinterpret_cast<Stored**>(_storage) = new Stored(std::forward<F>(callable));
      _ops = &kOnHeapOps<Stored>;
    }
  }

  InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  InlineFunction& operator=(std::nullptr_t) noexcept {
    Reset();
    return *this;
  }
  InlineFunction(const InlineFunction&) = delete;
  InlineFunction& operator=(const InlineFunction&) = delete;
  ~InlineFunction() { Reset(); }

  explicit operator bool() const noexcept { return _ops != nullptr; }

  // Throws std::bad_function_call when empty.
  R operator()(Args... args) const {
    if (_ops == nullptr) {
      throw std::bad_function_call();
    }
    return _ops->invoke(_storage, std::forward<Args>(args)...);
  }

 private:
  struct Ops {
    R (*invoke)(void* storage, Args&&... args);
    void (*move)(void* from, void* to) noexcept;
    void (*destroy)(void* storage) noexcept;
  };

  template <class F>
  static constexpr bool kFitsInside =
      sizeof(F) <= Capacity &&
      alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

  template <class F>
  static constexpr Ops kInsideOps = {
      [](void* storage, Args&&... args) -> R {
        return std::invoke(*static_cast<F*>(storage), std::forward<Args>(args)...);
      },
      [](void* from, void* to) noexcept {
        ::new (to) F(std::move(*static_cast<F*>(from)));
        static_cast<F*>(from)->~F();
      },
      [](void* storage) noexcept { static_cast<F*>(storage)->~F(); },
  };

  template <class F>
  static constexpr Ops kOnHeapOps = {
      [](void* storage, Args&&... args) -> R {
        return std::invoke(**static_cast<F**>(storage), std::forward<Args>(args)...);
      },
      [](void* from, void* to) noexcept { *static_cast<F**>(to) = *static_cast<F**>(from); },
      [](void* storage) noexcept { delete *static_cast<F**>(storage); },
  };

  void TakeFrom(InlineFunction& other) noexcept {
    if (other._ops != nullptr) {
      other._ops->move(other._storage, _storage);
      _ops = other._ops;
      other._ops = nullptr;
    }
  }

  void Reset() noexcept {
    if (_ops != nullptr) {
      const Ops* ops = _ops;
      _ops = nullptr;
      ops->destroy(_storage);
    }
  }

  alignas(std::max_align_t) mutable unsigned char _storage[Capacity];
  const Ops* _ops = nullptr;
};

}  // namespace zor::core
