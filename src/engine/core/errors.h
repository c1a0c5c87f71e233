#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Engine {

/// The root of every error that the game throws on purpose.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// clang-format off
struct InvalidOperationError : Error { using Error::Error; };
struct DisposedError : InvalidOperationError { using InvalidOperationError::InvalidOperationError; };
struct ArgumentError : Error { using Error::Error; };
struct ArgumentNullError : ArgumentError { using ArgumentError::ArgumentError; };
struct OutOfRangeError : ArgumentError { using ArgumentError::ArgumentError; };
struct KeyNotFoundError : Error { using Error::Error; };
struct NullReferenceError : Error { using Error::Error; };  ///< An unset or destroyed reference was used.
struct NotSupportedError : Error { using Error::Error; };
struct FormatError : Error { using Error::Error; };         ///< Text or data is not in the expected form.
struct IoError : Error { using Error::Error; };
struct ContentError : Error { using Error::Error; };        ///< A content file is wrong; names the file and field.
struct CanceledError : Error { using Error::Error; };
// clang-format on

/// The message of whatever `error` holds.
std::string MessageOf(const std::exception_ptr& error);

}  // namespace Engine
