/*
 * Rethrows a held exception to read its message, because an exception_ptr gives no direct access
 * to one.
 */
#include "engine/core/errors.h"

namespace Engine {

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace Engine
