#pragma once
// The one way a step that can fail says so, in both programs: the value, or the reason it
// could not be had, in words for the controller or the operator.
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace skua {

// Why a step failed.
struct Failure {
    std::string reason;
};

template <class T>
class Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_reason(std::move(failure.reason)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    // The value of a result that is ok; asking a failure for its value is a programming
    // error, stopped in a debug build.
    const T& value() const& {
        assert(ok());
        return *m_value;
    }
    T&& value() && {
        assert(ok());
        return std::move(*m_value);
    }
    const T* operator->() const {
        assert(ok());
        return &*m_value;
    }
    // Why it failed; "" for a result that is ok.
    const std::string& reason() const { return m_reason; }

private:
    std::optional<T> m_value;
    std::string m_reason;
};

// A step that gives nothing but can fail.
template <>
class Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_failed(true), m_reason(std::move(failure.reason)) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& reason() const { return m_reason; }

private:
    bool m_failed = false;
    std::string m_reason;
};

using Status = Result<void>;

}  // namespace skua
