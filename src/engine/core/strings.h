#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gm {

// Free of locale. Floats take their shortest form ("30", "2.7"); booleans are "True" and "False".
std::string ToText(int value);
std::string ToText(int64_t value);
std::string ToText(size_t value);
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(bool value);

// The whole text, white space around it aside, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
bool EqualsIgnoringCase(std::string_view a, std::string_view b); // ASCII letters only

// Text from outside made fit for one log line: control characters, backslashes and bytes past ASCII are written as
// escapes, so that it can neither start a line of its own nor move the terminal's cursor, and a long text is cut to
// about `most` characters, with its size told.
std::string LogExcerpt(std::string_view text, size_t most = 80);

} // namespace gm
