#pragma once

#include <stop_token>

namespace Modules::General {

/// The standard cancellation source, under the framework's name.
class EngineCancellationSource : public std::stop_source {};

}  // namespace Modules::General
