#pragma once

#include <stdexcept>
#include <string>

/// The error types raised by argument checks, format and file helpers, named as
/// a .NET-ported caller expects them. `ArgumentNullException` and
/// `ArgumentOutOfRangeException` are `ArgumentException`s, as in .NET.
namespace System {

/// A bad argument; `ParamName()` names the parameter.
class ArgumentException : public std::invalid_argument {
public:
    /// An error for the parameter `paramName` with the given message.
    ArgumentException(const std::string& message, std::string paramName);
    /// An error without a parameter name.
    explicit ArgumentException(const std::string& message);

    /// The name of the offending parameter, empty when none was given.
    [[nodiscard]] const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

/// A null handle passed where an object is required.
class ArgumentNullException : public ArgumentException {
public:
    /// An error for the null parameter `paramName`.
    explicit ArgumentNullException(std::string paramName);
    /// An error for `paramName` with the given message.
    ArgumentNullException(std::string paramName, const std::string& message);
};

/// An argument outside the range the member accepts.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    /// An error for the out-of-range parameter `paramName`.
    explicit ArgumentOutOfRangeException(std::string paramName);
    /// An error for `paramName` with the given message.
    ArgumentOutOfRangeException(std::string paramName, const std::string& message);
};

/// A malformed format string or text that a strict reader cannot read.
class FormatException : public std::runtime_error {
public:
    /// An error with the given message.
    explicit FormatException(const std::string& message);
};

/// A failed file or stream operation.
class IOException : public std::runtime_error {
public:
    /// An error with the given message.
    explicit IOException(const std::string& message);
};

/// An arithmetic or conversion result that does not fit its type.
class OverflowException : public std::runtime_error {
public:
    /// An error with the default message.
    OverflowException();
    /// An error with the given message.
    explicit OverflowException(const std::string& message);
};

/// An integer or decimal division by zero.
class DivideByZeroException : public std::runtime_error {
public:
    /// An error with the default message.
    DivideByZeroException();
    /// An error with the given message.
    explicit DivideByZeroException(const std::string& message);
};

/// A regular-expression match that ran past its time or backtracking-memory
/// limit (a catastrophic pattern on hostile input).
class RegexMatchTimeoutException : public std::runtime_error {
public:
    /// An error for `pattern` with the given message.
    RegexMatchTimeoutException(const std::string& message, std::u16string pattern);

    /// The pattern whose match ran out of time.
    [[nodiscard]] const std::u16string& Pattern() const noexcept { return pattern_; }

private:
    std::u16string pattern_;
};

/// A failed encryption or decryption, including tampered or truncated input.
class CryptographicException : public std::runtime_error {
public:
    /// An error with the given message.
    explicit CryptographicException(const std::string& message);
};

} // namespace System
