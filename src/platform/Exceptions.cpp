#include "ostrel/platform/Exceptions.h"

#include <utility>

namespace System {
namespace {

std::string WithParameter(const std::string& message, const std::string& paramName) {
    return paramName.empty() ? message : message + " (Parameter '" + paramName + "')";
}

} // namespace

ArgumentException::ArgumentException(const std::string& message, std::string paramName)
    : std::invalid_argument(WithParameter(message, paramName)), paramName_(std::move(paramName)) {}

ArgumentException::ArgumentException(const std::string& message) : std::invalid_argument(message) {}

ArgumentNullException::ArgumentNullException(std::string paramName)
    : ArgumentException("Value cannot be null.", std::move(paramName)) {}

ArgumentNullException::ArgumentNullException(std::string paramName, const std::string& message)
    : ArgumentException(message, std::move(paramName)) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName)
    : ArgumentException("Specified argument was out of the range of valid values.", std::move(paramName)) {}

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName, const std::string& message)
    : ArgumentException(message, std::move(paramName)) {}

FormatException::FormatException(const std::string& message) : std::runtime_error(message) {}

IOException::IOException(const std::string& message) : std::runtime_error(message) {}

OverflowException::OverflowException()
    : std::runtime_error("Arithmetic operation resulted in an overflow.") {}

OverflowException::OverflowException(const std::string& message) : std::runtime_error(message) {}

DivideByZeroException::DivideByZeroException() : std::runtime_error("Attempted to divide by zero.") {}

DivideByZeroException::DivideByZeroException(const std::string& message) : std::runtime_error(message) {}

RegexMatchTimeoutException::RegexMatchTimeoutException(const std::string& message, std::u16string pattern)
    : std::runtime_error(message), pattern_(std::move(pattern)) {}

CryptographicException::CryptographicException(const std::string& message) : std::runtime_error(message) {}

} // namespace System
