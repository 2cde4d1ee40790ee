/*
 * Parses stored text strictly into whole numbers, with `countOf` falling back on 0 and `grown`
 * capping a sum that overflows.
 */
#include "number.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace shell {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // `from_chars` takes a minus sign but no plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first unusable character: "12a" gives 12 with `end` before the "a", and
    // is refused.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::int64_t countOf(std::string_view text) { return std::max<std::int64_t>(wholeNumber(text).value_or(0), 0); }

std::int64_t grown(std::int64_t count, std::int64_t more) {
    std::int64_t sum = 0;
    return __builtin_add_overflow(count, more, &sum) ? std::numeric_limits<std::int64_t>::max() : sum;
}

}  // namespace shell
