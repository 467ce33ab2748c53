/*
 * Turns a stored exception into text by rethrowing it and letting the catch clauses sort it by
 * type.
 */
#include "engine/core/Error.h"

namespace engine {

std::string DescribeException(const std::exception_ptr& error) {
    // Rethrowing a null pointer is undefined behaviour.
    if (!error) {
        return "no exception";
    }
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled& canceled) {
        // This clause must precede std::exception, which also matches OperationCanceled and would
        // lose the prefix.
        return std::string("canceled: ") + canceled.what();
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an unknown exception";
    }
}

} // namespace engine
