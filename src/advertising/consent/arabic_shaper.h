#pragma once

#include <string>

namespace Modules::Advertising {

/// One right-to-left line, with its letters in their joined forms and in the order in which they are drawn.
std::string ShapeArabic(const std::string& text);

}  // namespace Modules::Advertising
