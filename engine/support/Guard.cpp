/*
 * Turns a captured exception into one error log line, rethrowing it because only a handler can
 * read its message.
 */
#include "engine/support/Guard.h"

#include <string>

namespace engine {

void ReportException(std::string_view where, const std::exception_ptr& error) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("exception in " + std::string(where) + ": " + what);
}

}  // namespace engine
