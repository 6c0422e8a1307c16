#pragma once
// The class library's conversion error: a text could not be converted (an unknown code page,
// a malformed number). Its message is a Windows-1252 text shown as it is.

#include <stdexcept>

namespace velcor::platform {

class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velcor::platform
